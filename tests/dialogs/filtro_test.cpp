/*
 * Tests for a list's filter dialog. Each test shows a list over a statement with `mostra`, then
 * drives the filter through `filtraCom`, `filtraSemCriterios` or `filtra`. It then checks the
 * list's statement lines, the rows read back with `coluna`, the messages shown, and the criteria
 * kept in `Q_Criterio_Filtro2`. An applied filter appends a WHERE block after the `kWhere` marker
 * line, and an ordering appends its block after `kOrderBy`, so expected statements are built as
 * `sqlFormas()` plus these lines. A refused criterion must leave the statement, the rows and the
 * criteria as they were.
 */
#include <QToolButton>
#include <QVector>
#include <algorithm>

#include "common/texts.h"
#include "filtro_fixture.h"
#include "framework/ordenacao.h"
#include "platform/data/query.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/messages.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"

namespace filtrotest {
namespace {

// Marker lines the filter writes before its WHERE and ORDER BY blocks; expected statements list
// each as a line of its own.
const QString kWhere = QString::fromLatin1(framework::kClausulaWhere);
const QString kOrderBy = QString::fromLatin1(framework::kClausulaOrderBy);

// The outer SELECT wraps the real query, so a WHERE and an ORDER BY can follow the closing
// parenthesis. A fresh list is returned on each call, so a test can build an expected statement by
// appending to it.
QStringList sqlFormas() {
    return {QStringLiteral("SELECT /*PRG# 1*/ * FROM( "),
            QStringLiteral("  SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO,"),
            QStringLiteral("         DESC_MEIO_PAGAMENTO_SEFAZ"),
            QStringLiteral("    FROM NORVA_PDV.FORMA_PAGAMENTO"),
            QStringLiteral("   ORDER BY CODIGO_FORMA_PAGAMENTO"),
            QStringLiteral(")")};
}

QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text a message box actually shows for a message, as `ui::messageText` formats it, so it
// compares equal to what `mensagens()` recorded.
QString mensagem(const char* texto) {
    return ui::messageText(QString::fromUtf8(texto));
}

class Filtro : public FiltroTest {
protected:
    void SetUp() override {
        FiltroTest::SetUp();
        // Adds code 20, whose description has an apostrophe (doubled in the SQL literal), bringing
        // the table to 13 rows and giving the apostrophe case something to match.
        exec(
            "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO,"
            " DESCRICAO, TIPO_PAGAMENTO) VALUES (20, 20, 'D''AGUA', 4)");
    }

    /// The list's codes, in ascending order.
    QStringList codigos() {
        // Numeric sort, because string order would put "10" before "2"; cases can then list codes
        // without depending on the grid's order.
        QStringList lidos = coluna("CODIGO_FORMA_PAGAMENTO");
        std::sort(lidos.begin(), lidos.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return lidos;
    }
};

TEST_F(Filtro, TwoCriteriaAfterAnOrderingGiveTheirLinesBeforeTheOrdering) {
    Lista& lista = mostra(sqlFormas());
    // The ordering is applied first, so the test shows that a later filter still places its WHERE
    // lines ahead of the ORDER BY block.
    lista.CliqueTitulo(lista.grid, QStringLiteral("DESCRICAO"));
    filtraCom(
        {{"E", "CODIGO_FORMA_PAGAMENTO", "MAIOR", "5"}, {"OU", "DESCRICAO", "CONTENDO", "CART"}});
    // The first criterion's connector is dropped, so its line starts with two blanks, and the
    // second line starts with OR. The WHERE block comes before ORDER BY "DESCRICAO" although the
    // ordering came first.
    EXPECT_EQ(lista.MainTable->sql(),
              sqlFormas() + QStringList({kWhere, QStringLiteral("WHERE "),
                                         texto("  \"CODIGO_FORMA_PAGAMENTO\" > 5"),
                                         texto("OR  \"DESCRICAO\" LIKE '%CART%'"), kOrderBy,
                                         texto("ORDER BY \"DESCRICAO\"")}));
    EXPECT_EQ(mensagens(), QStringList());
    // Rows in description order, each with a code above 5 or "CART" in its description.
    EXPECT_EQ(coluna("CODIGO_FORMA_PAGAMENTO"),
              (QStringList{"8", "11", "12", "20", "7", "10", "9", "6"}));
    // Each kept criterion reads as connector|field|operator|value|second value, with an empty last
    // field when there is no second value.
    EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2),
              (QStringList{"E|CODIGO_FORMA_PAGAMENTO|MAIOR|5|", "OU|DESCRICAO|CONTENDO|CART|"}));

    // The next use opens with them; deleting them all removes the filter, not the ordering.
    filtraSemCriterios();
    // `abertos_` holds the criteria the dialog opened with on this second use, which shows that
    // the earlier criteria were kept.
    EXPECT_EQ(abertos_,
              (QStringList{"E|CODIGO_FORMA_PAGAMENTO|MAIOR|5|", "OU|DESCRICAO|CONTENDO|CART|"}));
    EXPECT_EQ(lista.MainTable->sql(),
              sqlFormas() + QStringList({kOrderBy, texto("ORDER BY \"DESCRICAO\"")}));
    // With the filter gone, all 13 rows are back, still ordered by description.
    EXPECT_EQ(lista.MainTable->recordCount(), 13);
    EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2), QStringList());
}

// One single-criterion case: the row typed into the dialog, the WHERE line expected (or null for a
// refusal), and the sorted codes left.
struct Caso {
    const char* nome;
    Linha linha;
    const char* sql;      // the criterion's line; null when the filter is refused
    QStringList codigos;  // of the rows left
};

// Each filter replaces the one before; a refused one leaves it and its criteria in force.
TEST_F(Filtro, EachOperatorTypesItsValueByTheFieldsClass) {
    // Every code in the table; the state before the first case.
    const QStringList todos{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "20"};
    // Numbers go into the SQL unquoted and must parse as numbers, so "5 OR 1=1", "5,5" and "1,x"
    // are refused. Texts are quoted with their apostrophes doubled. DENTRO items are trimmed and
    // rejoined with ", ", so " 1, 3,5" becomes (1, 3, 5). Pattern operators are refused on a
    // numeric column.
    const QVector<Caso> casos{
        {"first connector ignored",
         {"OU", "DESCRICAO", "IGUAL", "PIX"},
         "  \"DESCRICAO\" = 'PIX'",
         {"7"}},
        {"case-sensitive",
         {"", "DESCRICAO", "CONTENDO", "Cart"},
         "  \"DESCRICAO\" LIKE '%Cart%'",
         {"3", "4"}},
        {"starting",
         {"", "DESCRICAO", "INICIADO", "Vale"},
         "  \"DESCRICAO\" LIKE 'Vale%'",
         {"6", "9"}},
        {"ending", {"", "DESCRICAO", "FINALIZADO", "Loja"}, "  \"DESCRICAO\" LIKE '%Loja'", {"11"}},
        {"null",
         {"", "DESC_MEIO_PAGAMENTO_SEFAZ", "NULO", ""},
         "  \"DESC_MEIO_PAGAMENTO_SEFAZ\" IS NULL ",
         {"1", "2", "3", "4", "5", "7", "8", "9", "10", "11", "20"}},
        {"between texts",
         {"", "DESCRICAO", "ENTRE", "Cheque", "Dinheiro"},
         "  \"DESCRICAO\" BETWEEN 'Cheque' AND 'Dinheiro'",
         {"1", "2", "11", "12", "20"}},
        {"between numbers",
         {"", "CODIGO_FORMA_PAGAMENTO", "ENTRE", "3", "5"},
         "  \"CODIGO_FORMA_PAGAMENTO\" BETWEEN 3 AND 5",
         {"3", "4", "5"}},
        {"in numbers",
         {"", "CODIGO_FORMA_PAGAMENTO", "DENTRO", " 1, 3,5"},
         "  \"CODIGO_FORMA_PAGAMENTO\" IN (1, 3, 5)",
         {"1", "3", "5"}},
        {"in texts",
         {"", "DESCRICAO", "DENTRO", "Cheque,PIX"},
         "  \"DESCRICAO\" IN ('Cheque', 'PIX')",
         {"2", "7"}},
        {"not equal",
         {"", "TIPO_PAGAMENTO", "DIFERENTE", "3"},
         "  \"TIPO_PAGAMENTO\" <> 3",
         {"1", "2", "5", "6", "7", "8", "9", "10", "11", "12", "20"}},
        {"at most",
         {"", "CODIGO_FORMA_PAGAMENTO", "MENOR IGUAL", "-2.5e1"},
         "  \"CODIGO_FORMA_PAGAMENTO\" <= -2.5e1",
         {}},
        {"less",
         {"", "CODIGO_FORMA_PAGAMENTO", "MENOR", "3"},
         "  \"CODIGO_FORMA_PAGAMENTO\" < 3",
         {"1", "2"}},
        {"at least",
         {"", "CODIGO_FORMA_PAGAMENTO", "MAIOR IGUAL", "12"},
         "  \"CODIGO_FORMA_PAGAMENTO\" >= 12",
         {"12", "20"}},
        {"apostrophe", {"", "DESCRICAO", "IGUAL", "D'AGUA"}, "  \"DESCRICAO\" = 'D''AGUA'", {"20"}},
        {"text injection",
         {"", "DESCRICAO", "IGUAL", "x' OR '1'='1"},
         "  \"DESCRICAO\" = 'x'' OR ''1''=''1'",
         {}},
        {"statement injection",
         {"", "DESCRICAO", "CONTENDO", "'; DELETE FROM X; --"},
         "  \"DESCRICAO\" LIKE '%''; DELETE FROM X; --%'",
         {}},
        {"number injection", {"", "CODIGO_FORMA_PAGAMENTO", "IGUAL", "5 OR 1=1"}, nullptr, {}},
        {"list injection", {"", "CODIGO_FORMA_PAGAMENTO", "DENTRO", "1) OR (1=1"}, nullptr, {}},
        {"list with a text item", {"", "CODIGO_FORMA_PAGAMENTO", "DENTRO", "1,x"}, nullptr, {}},
        {"decimal comma", {"", "CODIGO_FORMA_PAGAMENTO", "MAIOR", "5,5"}, nullptr, {}},
        {"pattern on a number", {"", "CODIGO_FORMA_PAGAMENTO", "CONTENDO", "5"}, nullptr, {}},
    };
    Lista& lista = mostra(sqlFormas());
    // What the previous accepted case left in force; a refused case must match these three.
    QStringList sqlAntes = lista.MainTable->sql();
    QStringList criteriosAntes;
    QStringList codigosAntes = todos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each filter starts from the one before it, so a refusal is checked against the last
        // accepted case.
        filtraCom({caso.linha});
        // A refusal shows `kErroCriterio`, keeps the table open and leaves the statement, the rows
        // and the criteria unchanged.
        if (caso.sql == nullptr) {
            EXPECT_EQ(mensagens(), QStringList{mensagem(texts::dialogs::kErroCriterio)});
            EXPECT_EQ(lista.MainTable->sql(), sqlAntes);
            EXPECT_TRUE(lista.MainTable->active());
            EXPECT_EQ(codigos(), codigosAntes);
            EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2), criteriosAntes);
            continue;
        }
        EXPECT_EQ(mensagens(), QStringList());
        // Only this case's line follows WHERE, showing that the new filter replaced the old one
        // rather than adding to it.
        EXPECT_EQ(lista.MainTable->sql(),
                  sqlFormas() + QStringList({kWhere, QStringLiteral("WHERE "), texto(caso.sql)}));
        EXPECT_EQ(codigos(), caso.codigos);
        sqlAntes = lista.MainTable->sql();
        criteriosAntes = criterios(*lista.Q_Criterio_Filtro2);
        codigosAntes = caso.codigos;
    }
    // Still 13 rows: the statement-like texts were compared as quoted values and nothing was
    // deleted.
    EXPECT_EQ(testsupport::queryValue(*session_, "SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO"),
              "13");
}

TEST_F(Filtro, DatesCompareWithMidnightAndAnInvalidOneKeepsTheEarlierCriteria) {
    // An opening dated 14/03/2024 with no time part, so it equals that date at midnight.
    exec(
        "INSERT INTO NORVA_PDV.ABERTURA (ID_ABERTURA, SEQUENCIAL_PDV, SITUACAO, DATA_ABERTURA)"
        " VALUES (6, 2, 'F', TO_DATE('14/03/2024', 'DD/MM/YYYY'))");
    const QStringList sql{QStringLiteral("SELECT * FROM ("),
                          QStringLiteral("  SELECT ID_ABERTURA, SITUACAO, DATA_ABERTURA"),
                          QStringLiteral("    FROM NORVA_PDV.ABERTURA"), QStringLiteral(")")};
    Lista& lista = mostra(sql);
    // A date value is converted with TO_DATE in DD-MM-YYYY form, so the comparison is with
    // midnight of that day.
    filtraCom({{"", "DATA_ABERTURA", "IGUAL", "14/03/2024"}});
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(lista.MainTable->sql().last(),
              texto("  \"DATA_ABERTURA\" = TO_DATE('14/03/2024', 'DD-MM-YYYY')"));
    EXPECT_EQ(coluna("ID_ABERTURA"), QStringList{"6"});
    const QStringList aplicado = lista.MainTable->sql();

    // An impossible day, another date layout and trailing text are each refused with
    // `kDataInvalida`. The equality filter from above and its criterion stay in force.
    for (const char* valor : {"31/02/2024", "2024-03-14", "14/03/2024 OR 1=1"}) {
        SCOPED_TRACE(valor);
        filtraCom({{"", "DATA_ABERTURA", "MAIOR", valor}});
        EXPECT_EQ(mensagens(), QStringList{mensagem(texts::dialogs::kDataInvalida)});
        EXPECT_EQ(lista.MainTable->sql(), aplicado);
        EXPECT_EQ(coluna("ID_ABERTURA"), QStringList{"6"});
        EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2),
                  QStringList{"E|DATA_ABERTURA|IGUAL|14/03/2024|"});
    }
    // Pattern operators also count as an invalid date on a date column.
    filtraCom({{"", "DATA_ABERTURA", "CONTENDO", "14/03/2024"}});
    EXPECT_EQ(mensagens(), QStringList{mensagem(texts::dialogs::kDataInvalida)});
}

TEST_F(Filtro, AStatementTheDatabaseRefusesChangesNothing) {
    // An ordering of the statement's own at the outer level: no WHERE can follow it.
    const QStringList sql{
        QStringLiteral("SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral("ORDER BY CODIGO_FORMA_PAGAMENTO")};
    Lista& lista = mostra(sql);
    // The filter appends its WHERE after the statement's own outer ORDER BY, which the database
    // rejects. The list reopens on its original statement, with 13 rows and no criteria, and
    // nothing reaches the exception handler.
    filtraCom({{"", "DESCRICAO", "IGUAL", "PIX"}});
    EXPECT_EQ(mensagens(), QStringList{mensagem(texts::dialogs::kErroCriterio)});
    EXPECT_EQ(lista.MainTable->sql(), sql);
    EXPECT_TRUE(lista.MainTable->active());
    EXPECT_EQ(lista.MainTable->recordCount(), 13);
    EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2), QStringList());
    EXPECT_EQ(hooks_.messages, QStringList());
}

TEST_F(Filtro, ParameterValuesSurvive) {
    const QStringList sql{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("  SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral("   WHERE TIPO_PAGAMENTO <> NVL(:TIPO, 0)"), QStringLiteral(")")};
    // The list is built here rather than through `mostra`, so the parameter can be set before the
    // list is shown; `lista_` then takes ownership.
    auto lista = std::make_unique<Lista>(sql);
    // TIPO 3 excludes payment type 3, which the not-equal case shows to be codes 3 and 4.
    lista->MainTable->setParam(QStringLiteral("TIPO"), 3.0);
    lista_ = std::move(lista);
    uitest::showActive(lista_.get());
    filtraCom({{"", "DESCRICAO", "CONTENDO", "o"}});
    EXPECT_EQ(mensagens(), QStringList());
    // Rebuilding the statement with the filter keeps the parameter's bound value.
    EXPECT_EQ(lista_->MainTable->param(QStringLiteral("TIPO")), QVariant(3.0));
    // Descriptions containing a lowercase "o", minus the type-3 rows.
    EXPECT_EQ(codigos(), (QStringList{"1", "6", "8", "9", "10", "11", "12"}));
}

// The editors of a row: defaults of a new one, the operator clearing values, the second value
// editable only for ENTRE, the first not for NULO. Cancel leaves the list as it was.
TEST_F(Filtro, EditorsFollowTheOperator) {
    Lista& lista = mostra(sqlFormas());
    filtra([&](TF_FiltroGlobal2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Filtro"));
        // Twelve operators, listed from CONTENDO.
        EXPECT_EQ(d.DBComboBox2->count(), 12);
        EXPECT_EQ(d.DBComboBox2->itemText(0), QStringLiteral("CONTENDO"));
        QToolButton* insere = d.DBNavigator1->button(ui::DBNavigator::Button::Insert);
        // Insert adds a row with the defaults E, the first field and IGUAL, and no values.
        uitest::mouseClick(insere, insere->rect().center());
        EXPECT_EQ(criterios(d.Q_Criterio()), QStringList{"E|CODIGO_FORMA_PAGAMENTO|IGUAL||"});
        uitest::chooseItem(d.DBComboBox1, QStringLiteral("DESCRICAO"));
        uitest::chooseItem(d.DBComboBox2, QStringLiteral("ENTRE"));
        uitest::clickFocused(d.DBEdit1);
        uitest::keyClicks(d.DBEdit1, QStringLiteral("A"));
        uitest::clickFocused(d.DBEdit2);
        EXPECT_FALSE(d.DBEdit2->isReadOnly());
        uitest::keyClicks(d.DBEdit2, QStringLiteral("B"));
        // Leaving ENTRE clears the second value but keeps the first, and the second editor becomes
        // read-only.
        uitest::chooseItem(d.DBComboBox2, QStringLiteral("IGUAL"));
        EXPECT_EQ(d.DBEdit1->text(), QStringLiteral("A"));
        EXPECT_EQ(d.DBEdit2->text(), QString());
        uitest::clickFocused(d.DBEdit2);
        EXPECT_TRUE(d.DBEdit2->isReadOnly());
        // NULO takes no value, so the first value is cleared and its editor is locked until
        // another operator is chosen.
        uitest::chooseItem(d.DBComboBox2, QStringLiteral("NULO"));
        EXPECT_EQ(d.DBEdit1->text(), QString());
        uitest::clickFocused(d.DBEdit1);
        EXPECT_TRUE(d.DBEdit1->isReadOnly());
        uitest::chooseItem(d.DBComboBox2, QStringLiteral("MAIOR"));
        uitest::clickFocused(d.DBEdit1);
        EXPECT_FALSE(d.DBEdit1->isReadOnly());
        // Cancel discards the edited row, so the list's statement and criteria stay empty of
        // filters.
        uitest::mouseClick(d.B_Cancela, d.B_Cancela->rect().center());
    });
    EXPECT_EQ(lista.MainTable->sql(), sqlFormas());
    EXPECT_EQ(criterios(*lista.Q_Criterio_Filtro2), QStringList());
    EXPECT_EQ(hooks_.messages, QStringList());
}

}  // namespace
}  // namespace filtrotest
