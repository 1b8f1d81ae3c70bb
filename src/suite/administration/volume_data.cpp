#include "volume_data.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "administration.h"
#include "platform/oracle/error.h"
#include "platform/oracle/nativestatement.h"

namespace suite {
namespace {

constexpr int kCompanies = 3;
constexpr int kMonths = 12;
constexpr int kDaysOf2024 = 366;

bool isOffline(int pdv) {
    return pdv % 3 == 0;
}
// Every other offline PDV has coupons that no closing covers yet.
bool hasPending(int pdv) {
    return pdv % 6 == 0;
}

std::int64_t maxOf(sqlite3* db, const char* sql) {
    oracle::NativeStatement query(db, sql);
    return query.step() ? query.integer(0) : 0;
}

// "YYYY-MM-DD" of every day of 2024 and the month it falls in.
struct Calendar {
    std::vector<std::string> days;
    std::vector<int> months;
    Calendar() {
        constexpr std::array<int, kMonths> lengths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= kMonths; ++month) {
            for (int day = 1; day <= lengths[month - 1]; ++day) {
                char text[48];
                std::snprintf(text, sizeof text, "2024-%02d-%02d", month, day);
                days.emplace_back(text);
                months.push_back(month);
            }
        }
    }
};

std::string monthStart(int month) {
    char text[48];
    if (month > kMonths) {
        std::snprintf(text, sizeof text, "2025-01-01 00:00:00");
    } else {
        std::snprintf(text, sizeof text, "2024-%02d-01 00:00:00", month);
    }
    return text;
}

std::string timeOfDay(int minutes, int seconds) {
    char text[48];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", minutes / 60, minutes % 60, seconds);
    return text;
}

void insertPdvs(sqlite3* db, int count, std::int64_t firstClosing) {
    oracle::NativeStatement pdv(db,
                                "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA,"
                                " CODIGO_PDV, DESCRICAO, MODO_INTEGRACAO, ATIVO, WS_WSEPDV_HOST,"
                                " WS_WSEPDV_URL, WS_WSEPDV_SERVICO, WS_WSEPDV_PORTA)"
                                " VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?)");
    oracle::NativeStatement opening(db,
                                    "INSERT INTO NORVA_PDV.ABERTURA (SEQUENCIAL_PDV, SITUACAO,"
                                    " DATA_ABERTURA, DATA_FECHAMENTO, VALOR_ABERTURA)"
                                    " VALUES (?, 'F', '2024-12-31 07:00:00', '2024-12-31 22:00:00',"
                                    " 100)");
    oracle::NativeStatement closing(db,
                                    "INSERT INTO NORVA_PDV.FECHAMENTO (ID_FECHAMENTO,"
                                    " SEQUENCIAL_PDV, DATA_ABERTURA, DATA_FECHAMENTO,"
                                    " ID_FECHAMENTO_OFFLINE) VALUES (?, ?, ?, ?, ?)");
    oracle::NativeStatement received(db,
                                     "INSERT INTO NORVA_PDV.FILA_RECEPCAO_FECHAMENTO"
                                     " (SEQUENCIAL_PONTO_VENDA, DATA, ID_FECHAMENTO_OFFLINE)"
                                     " VALUES (?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        const int number = kFirstGeneratedPdv + i;
        const bool offline = isOffline(number);
        pdv.bind(1, number).bind(2, 1 + i % kCompanies).bind(3, 100 + i / kCompanies + 1);
        pdv.bind(4, "PDV " + std::to_string(number)).bind(5, offline ? "OFFLINE" : "ONLINE");
        if (offline) {
            pdv.bind(6, "http://127.0.0.1:8085/wsdl/IsDM")
                .bind(7, "http://127.0.0.1:8085/soap/IsDM");
            pdv.bind(8, "IsDMservice").bind(9, "IsDMPort");
        } else {
            pdv.bindNull(6).bindNull(7).bindNull(8).bindNull(9);
        }
        pdv.run();
        if (!offline) {
            opening.bind(1, number).run();
        }
        for (int month = 1; month <= kMonths; ++month) {
            const std::int64_t id = firstClosing + std::int64_t{i} * kMonths + (month - 1);
            closing.bind(1, id).bind(2, number).bind(3, monthStart(month));
            closing.bind(4, monthStart(month + 1));
            if (offline) {
                closing.bind(5, id);
                received.bind(1, number).bind(2, monthStart(month + 1)).bind(3, id).run();
            } else {
                closing.bindNull(5);
            }
            closing.run();
        }
    }
}

void insertCoupons(sqlite3* db, int pdvs, int coupons, std::int64_t firstClosing) {
    const Calendar calendar;
    const std::int64_t perPdv = (coupons + pdvs - 1) / pdvs;
    const std::int64_t pendingPerPdv = perPdv / 100 + 1;
    oracle::NativeStatement coupon(db,
                                   "INSERT INTO NORVA_PDV.CUPOM (SEQUENCIAL_PDV, NUMERO_CUPOM,"
                                   " CRIACAO_DATA, VALOR_TOTAL, ID_CUPOM_OFFLINE, ID_FECHAMENTO,"
                                   " ID_FECHAMENTO_OFFLINE) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (std::int64_t k = 0; k < coupons; ++k) {
        const int i = static_cast<int>(k % pdvs);
        const std::int64_t j = k / pdvs;
        const int number = kFirstGeneratedPdv + i;
        const bool offline = isOffline(number);
        const bool pending = offline && hasPending(number) && j >= perPdv - pendingPerPdv;
        const int minutes = 8 * 60 + static_cast<int>((j * 37) % 720);
        const int seconds = static_cast<int>(k % 60);
        std::string date;
        int month = 0;
        if (pending) {
            date = "2025-01-02" + timeOfDay(minutes, seconds);
        } else {
            const auto day = static_cast<size_t>(j * kDaysOf2024 / perPdv);
            date = calendar.days[day] + timeOfDay(minutes, seconds);
            month = calendar.months[day];
        }
        coupon.bind(1, number).bind(2, j + 1).bind(3, date);
        coupon.bind(4, static_cast<double>((k * 7919) % 50000) / 100.0 + 1.0);
        if (offline) {
            coupon.bind(5, k + 1);
        } else {
            coupon.bindNull(5);
        }
        if (pending) {
            coupon.bindNull(6).bindNull(7);
        } else {
            const std::int64_t closing = firstClosing + std::int64_t{i} * kMonths + (month - 1);
            coupon.bind(6, closing);
            if (offline) {
                coupon.bind(7, closing);
            } else {
                coupon.bindNull(7);
            }
        }
        coupon.run();
    }
}

void insertPaymentMethods(sqlite3* db, int count) {
    struct Kind {
        int tipo;
        const char* sefaz;
        int history;
    };
    constexpr std::array<Kind, 5> kinds{
        {{4, "99", 201}, {9, "17", 205}, {10, "15", 206}, {11, "05", 201}, {3, "03", 203}}};
    const std::int64_t firstId = maxOf(db,
                                       "SELECT MAX(ID_FORMA_PAGAMENTO)"
                                       " FROM NORVA_PDV.FORMA_PAGAMENTO") +
                                 1;
    const std::int64_t firstCode = maxOf(db,
                                         "SELECT MAX(CODIGO_FORMA_PAGAMENTO)"
                                         " FROM NORVA_PDV.FORMA_PAGAMENTO") +
                                   1;
    oracle::NativeStatement method(db,
                                   "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO,"
                                   " CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO,"
                                   " ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO,"
                                   " CODIGO_FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        const std::int64_t code = firstCode + i;
        char description[48];
        std::snprintf(description, sizeof description, "Forma de Pagamento %04lld",
                      static_cast<long long>(code));
        method.bind(1, firstId + i).bind(2, code).bind(3, description).bind(4, kind.tipo);
        method.bind(5, 1 + i % 10).bind(6, kind.history).bind(7, kind.sefaz);
        if (kind.sefaz == std::string_view("99")) {
            method.bind(8, "FORMA " + std::to_string(code));
        } else {
            method.bindNull(8);
        }
        method.run();
    }
}

}  // namespace

void insertVolumeData(sqlite3* db, const CreateOptions& options) {
    if (options.coupons > 0 && options.pdvs <= 0) {
        throw oracle::Error("generated coupons need generated PDVs (--pdvs)");
    }
    const std::int64_t firstClosing =
        maxOf(db, "SELECT MAX(ID_FECHAMENTO) FROM NORVA_PDV.FECHAMENTO") + 1;
    if (options.pdvs > 0) {
        insertPdvs(db, options.pdvs, firstClosing);
    }
    if (options.coupons > 0) {
        insertCoupons(db, options.pdvs, options.coupons, firstClosing);
    }
    if (options.methods > 0) {
        insertPaymentMethods(db, options.methods);
    }
}

}  // namespace suite
