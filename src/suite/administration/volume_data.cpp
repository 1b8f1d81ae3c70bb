/*
 * Generates volume data through a RowWriter: numbered PDVs, their openings and monthly closings,
 * the offline closing queue, coupons spread over 2024, and extra payment methods. PDV numbers
 * divisible by 3 are offline, and those divisible by 6 also get coupons that no closing covers.
 * Closing ids are computed rather than read back: for PDV index i and month m the id is
 * firstClosing + i*12 + (m-1). insertPdvs and insertCoupons therefore take the same firstClosing,
 * which insertVolumeData reads once. Every table is finished before the next is started.
 */
#include "volume_data.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "administration.h"
#include "platform/oracle/error.h"
#include "table_rows.h"

namespace suite {
namespace {

// PDVs cycle over companies 1 to 3.
constexpr int kCompanies = 3;
constexpr int kMonths = 12;
// 2024 is a leap year, matching the 29 days of February in Calendar.
constexpr int kDaysOf2024 = 366;

bool isOffline(int pdv) {
    // For example, PDV 3 is offline without pending coupons, PDV 6 is offline with them, and PDV 4
    // is online.
    return pdv % 3 == 0;
}
// Every other offline PDV has coupons that no closing covers yet.
bool hasPending(int pdv) {
    return pdv % 6 == 0;
}

// "YYYY-MM-DD" of every day of 2024 and the month it falls in.
struct Calendar {
    std::vector<std::string> days;
    std::vector<int> months;
    // Fills 366 entries indexed by day of the year from 0, with months running parallel to days.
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
    // Month 13 gives the first instant of 2025, so December's closing ends at 2025-01-01.
    if (month > kMonths) {
        std::snprintf(text, sizeof text, "2025-01-01 00:00:00");
    } else {
        std::snprintf(text, sizeof text, "2024-%02d-01 00:00:00", month);
    }
    return text;
}

std::string timeOfDay(int minutes, int seconds) {
    char text[48];
    // The argument is minutes since midnight: 545 gives " 09:05:SS". The leading space lets it be
    // appended to a date.
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", minutes / 60, minutes % 60, seconds);
    return text;
}

// One table at a time, each in the order of the PDVs: a server suite takes a table's rows in
// one stream.
void insertPdvs(RowWriter& rows, int count, std::int64_t firstClosing) {
    const auto pdvs =
        rows.table("NORVA_PDV.PDV", {"SEQUENCIAL_PDV", "CODIGO_EMPRESA", "CODIGO_PDV", "DESCRICAO",
                                     "MODO_INTEGRACAO", "ATIVO", "WS_WSEPDV_HOST", "WS_WSEPDV_URL",
                                     "WS_WSEPDV_SERVICO", "WS_WSEPDV_PORTA"});
    for (int i = 0; i < count; ++i) {
        const int number = kFirstGeneratedPdv + i;
        const std::string description = "PDV " + std::to_string(number);
        if (isOffline(number)) {
            // The company is 1 + i%3 and CODIGO_PDV is 101 + i/3. Indexes 0 to 2 get code 101 in
            // companies 1 to 3, and index 3 gets 102 in company 1, so codes are distinct within a
            // company.
            pdvs->add({number, 1 + i % kCompanies, 100 + i / kCompanies + 1, description, "OFFLINE",
                       1, "http://127.0.0.1:8085/wsdl/IsDM", "http://127.0.0.1:8085/soap/IsDM",
                       "IsDMservice", "IsDMPort"});
        } else {
            // Online PDVs leave the four web-service columns NULL.
            pdvs->add({number, 1 + i % kCompanies, 100 + i / kCompanies + 1, description, "ONLINE",
                       1, nullptr, nullptr, nullptr, nullptr});
        }
    }
    pdvs->finish();

    const auto openings = rows.table(
        "NORVA_PDV.ABERTURA",
        {"SEQUENCIAL_PDV", "SITUACAO", "DATA_ABERTURA", "DATA_FECHAMENTO", "VALOR_ABERTURA"});
    for (int i = 0; i < count; ++i) {
        // Only online PDVs get an opening, a closed one ("F") on 2024-12-31.
        if (const int number = kFirstGeneratedPdv + i; !isOffline(number)) {
            openings->add({number, "F", "2024-12-31 07:00:00", "2024-12-31 22:00:00", 100});
        }
    }
    openings->finish();

    const auto closings =
        rows.table("NORVA_PDV.FECHAMENTO", {"ID_FECHAMENTO", "SEQUENCIAL_PDV", "DATA_ABERTURA",
                                            "DATA_FECHAMENTO", "ID_FECHAMENTO_OFFLINE"});
    for (int i = 0; i < count; ++i) {
        const int number = kFirstGeneratedPdv + i;
        for (int month = 1; month <= kMonths; ++month) {
            // With firstClosing 1, index 2 and month 5, the id is 1 + 24 + 4 = 29. insertCoupons
            // uses the same formula.
            const std::int64_t id = firstClosing + std::int64_t{i} * kMonths + (month - 1);
            closings->add({id, number, monthStart(month), monthStart(month + 1),
                           isOffline(number) ? Value(id) : Value(nullptr)});
        }
    }
    closings->finish();

    const auto received = rows.table("NORVA_PDV.FILA_RECEPCAO_FECHAMENTO",
                                     {"SEQUENCIAL_PONTO_VENDA", "DATA", "ID_FECHAMENTO_OFFLINE"});
    for (int i = 0; i < count; ++i) {
        const int number = kFirstGeneratedPdv + i;
        // The isOffline condition ends the loop at once for online PDVs. Each queue entry is dated
        // at the start of the following month.
        for (int month = 1; month <= kMonths && isOffline(number); ++month) {
            const std::int64_t id = firstClosing + std::int64_t{i} * kMonths + (month - 1);
            received->add({number, monthStart(month + 1), id});
        }
    }
    received->finish();
}

void insertCoupons(RowWriter& rows, int pdvs, int coupons, std::int64_t firstClosing) {
    const Calendar calendar;
    // Ceiling division: 10 coupons over 3 PDVs gives 4 each. pdvs is positive because
    // insertVolumeData rejects coupons without PDVs.
    const std::int64_t perPdv = (coupons + pdvs - 1) / pdvs;
    // The last perPdv/100 + 1 coupons of a pending PDV stay uncovered: with perPdv 4, only the
    // coupon with j = 3.
    const std::int64_t pendingPerPdv = perPdv / 100 + 1;
    const auto table = rows.table("NORVA_PDV.CUPOM",
                                  {"SEQUENCIAL_PDV", "NUMERO_CUPOM", "CRIACAO_DATA", "VALOR_TOTAL",
                                   "ID_CUPOM_OFFLINE", "ID_FECHAMENTO", "ID_FECHAMENTO_OFFLINE"});
    for (std::int64_t k = 0; k < coupons; ++k) {
        // Coupons go round-robin. k%pdvs picks the PDV and k/pdvs is the coupon's ordinal there,
        // so NUMERO_CUPOM starts at 1 on each PDV.
        const int i = static_cast<int>(k % pdvs);
        const std::int64_t j = k / pdvs;
        const int number = kFirstGeneratedPdv + i;
        const bool offline = isOffline(number);
        const bool pending = offline && hasPending(number) && j >= perPdv - pendingPerPdv;
        // Minutes run from 480 to 1199, that is 08:00 to 19:59, and seconds are k%60.
        const int minutes = 8 * 60 + static_cast<int>((j * 37) % 720);
        const int seconds = static_cast<int>(k % 60);
        std::string date;
        int month = 0;
        if (pending) {
            // 2025-01-02 is after every closing period, so these coupons get NULL closings. Their
            // month stays 0 and is not used.
            date = "2025-01-02" + timeOfDay(minutes, seconds);
        } else {
            // j is below perPdv, so the index stays under 366. With perPdv 4 and j = 3, 1098/4 =
            // 274 gives 2024-10-01.
            const auto day = static_cast<size_t>(j * kDaysOf2024 / perPdv);
            date = calendar.days[day] + timeOfDay(minutes, seconds);
            month = calendar.months[day];
        }
        // (k*7919)%50000 ranges from 0 to 49999, so totals run from 1.00 to 500.99.
        const double total = static_cast<double>((k * 7919) % 50000) / 100.0 + 1.0;
        // k+1 is distinct across the whole table, not only within a PDV.
        const Value offlineId = offline ? Value(k + 1) : Value(nullptr);
        if (pending) {
            table->add({number, j + 1, date, total, offlineId, nullptr, nullptr});
        } else {
            // This is the closing of the coupon's PDV and month, computed as in insertPdvs.
            const std::int64_t closing = firstClosing + std::int64_t{i} * kMonths + (month - 1);
            table->add({number, j + 1, date, total, offlineId, closing,
                        offline ? Value(closing) : Value(nullptr)});
        }
    }
    table->finish();
}

void insertPaymentMethods(RowWriter& rows, int count) {
    struct Kind {
        int tipo;
        const char* sefaz;
        int history;
    };
    // Methods cycle through these five kinds in order. Only kind "99" gets a
    // DESC_MEIO_PAGAMENTO_SEFAZ text.
    constexpr std::array<Kind, 5> kinds{
        {{4, "99", 201}, {9, "17", 205}, {10, "15", 206}, {11, "05", 201}, {3, "03", 203}}};
    // Ids and codes continue after the rows already present: a largest value of 5 makes the first
    // new one 6.
    const std::int64_t firstId =
        rows.largest("NORVA_PDV.FORMA_PAGAMENTO", "ID_FORMA_PAGAMENTO") + 1;
    const std::int64_t firstCode =
        rows.largest("NORVA_PDV.FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO") + 1;
    const auto methods =
        rows.table("NORVA_PDV.FORMA_PAGAMENTO",
                   {"ID_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO", "DESCRICAO", "TIPO_PAGAMENTO",
                    "ID_ESPECIE_COBRANCA", "CODIGO_HISTORICO_BANCARIO", "CODIGO_FORMA_PGTO_SEFAZ",
                    "DESC_MEIO_PAGAMENTO_SEFAZ"});
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        const std::int64_t code = firstCode + i;
        char description[48];
        // %04lld pads the code: 7 gives "Forma de Pagamento 0007".
        std::snprintf(description, sizeof description, "Forma de Pagamento %04lld",
                      static_cast<long long>(code));
        // ID_ESPECIE_COBRANCA cycles from 1 to 10.
        methods->add({firstId + i, code, description, kind.tipo, 1 + i % 10, kind.history,
                      kind.sefaz,
                      kind.sefaz == std::string_view("99") ? Value("FORMA " + std::to_string(code))
                                                           : Value(nullptr)});
    }
    methods->finish();
}

}  // namespace

void insertVolumeData(RowWriter& rows, const CreateOptions& options) {
    // Coupons are divided among PDVs, so generating them without any PDV would divide by zero in
    // insertCoupons.
    if (options.coupons > 0 && options.pdvs <= 0) {
        throw oracle::Error("generated coupons need generated PDVs (--pdvs)");
    }
    // firstClosing is read before any PDV is inserted, so both generators compute the same closing
    // ids.
    const std::int64_t firstClosing = rows.largest("NORVA_PDV.FECHAMENTO", "ID_FECHAMENTO") + 1;
    if (options.pdvs > 0) {
        insertPdvs(rows, options.pdvs, firstClosing);
    }
    if (options.coupons > 0) {
        insertCoupons(rows, options.pdvs, options.coupons, firstClosing);
    }
    // Payment methods depend on neither PDVs nor coupons and may be generated alone.
    if (options.methods > 0) {
        insertPaymentMethods(rows, options.methods);
    }
}

}  // namespace suite
