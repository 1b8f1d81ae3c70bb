/*
 * Checks the shared keyboard behaviour of the single-window form, the rewriting of marked
 * WHERE/ORDER BY sections, and the translation of the detail screen's texts. `SingleWindowTest`
 * opens a query over the species and binds it through a data source to a grid, laid out with two
 * edits and a memo in the window's client area. The window is then shown active, so key clicks
 * reach the focused control. The ordering cases feed lists of statement lines to `OrdenaPorCampo`
 * in both marker modes. The translation test installs and removes a small translator and checks
 * that texts follow while object names stay.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTranslator>
#include <QVBoxLayout>

#include "framework/C_DetailGrid5.h"
#include "framework/C_Form5.h"
#include "framework/ordenacao.h"
#include "framework_fixture.h"
#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/memo.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"

namespace fwtest {
namespace {

// A single window with an edit, a memo, a second edit and a grid over the species.
class SingleWindowTest : public FrameworkTest {
protected:
    // The base `SetUp` runs first, and the query is opened before the grid binds to it. The
    // widgets are parented to the client area, so the window owns them and the raw pointers are
    // valid only while `window` lives.
    void SetUp() override {
        FrameworkTest::SetUp();
        query.setDatabaseName(QString::fromLatin1(data::kDataBase));
        query.setSql(sqlEspecies());
        source.setDataSet(&query);
        query.open();
        window = std::make_unique<TF_Single_Form5>();
        auto* layout = new QVBoxLayout(window->clientArea());
        first = new QLineEdit(window->clientArea());
        memo = new ui::Memo(window->clientArea());
        second = new QLineEdit(window->clientArea());
        grid = new ui::DBGrid(window->clientArea());
        grid->setDataSource(&source);
        // The casts give the initializer list a single element type.
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo),
                           static_cast<QWidget*>(second), static_cast<QWidget*>(grid)}) {
            layout->addWidget(w);
        }
        uitest::showActive(window.get());
    }
    void TearDown() override {
        // The window and its bound grid are destroyed before the base fixture tears down.
        window.reset();
        FrameworkTest::TearDown();
    }

    data::Query query;
    data::DataSource source;
    std::unique_ptr<TF_Single_Form5> window;
    QLineEdit* first;
    ui::Memo* memo;
    QLineEdit* second;
    ui::DBGrid* grid;
};

TEST_F(SingleWindowTest, EnterInAnEditMovesOnInsertingNothing) {
    first->setFocus();
    uitest::keyClicks(first, QStringLiteral("abc"));
    uitest::keyClick(first, Qt::Key_Return);
    // Enter moves focus to the next control in layout order, and neither control gets a line
    // break.
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(first->text(), QStringLiteral("abc"));
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(SingleWindowTest, EnterInAMemoBreaksTheLineAndStays) {
    memo->setFocus();
    uitest::keyClicks(memo, QStringLiteral("a"));
    uitest::keyClick(memo, Qt::Key_Return);
    uitest::keyClicks(memo, QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));
}

TEST_F(SingleWindowTest, EnterInAGridAdvancesTheColumnAndWraps) {
    grid->setFocus();
    // With two columns, a second Enter from column 1 wraps back to column 0 instead of leaving the
    // grid.
    ASSERT_EQ(grid->fieldCount(), 2);
    grid->setSelectedIndex(0);
    uitest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    uitest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->selectedIndex(), 0);
}

TEST_F(SingleWindowTest, EscapeAnywhereClosesLikeTheExitButton) {
    second->setFocus();
    uitest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    uitest::showActive(window.get());
    window->B_Sair->click();
    EXPECT_FALSE(window->isVisible());
    // The form's title bar has no maximize button but keeps minimize.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

struct Ordering {
    const char* name;
    QStringList sql;
    framework::MarcaWhere marca;
    QStringList expected;
};

class OrderingTest : public ::testing::TestWithParam<Ordering> {};

// The markers are SQL comments, so marked statements still run unchanged.
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrder = QStringLiteral("/* Clausula ORDER BY */");
const QString kSelect = QStringLiteral("SELECT * FROM T");

TEST_P(OrderingTest, RewritesTheOrderingSection) {
    const Ordering& c = GetParam();
    EXPECT_EQ(framework::OrdenaPorCampo(c.sql, QStringLiteral("DESCRICAO"), c.marca), c.expected);
}

// SeAusente adds the WHERE marker only when it is missing, then the ORDER BY marker and clause.
// Any WHERE text is kept and only the line after the ORDER BY marker is replaced. SemOrderBy
// appends a WHERE marker whenever the ORDER BY marker is missing, which is why one case ends with
// two WHERE markers.
INSTANTIATE_TEST_SUITE_P(
    Sections, OrderingTest,
    ::testing::Values(
        Ordering{"NoMarkers",
                 {kSelect},
                 framework::MarcaWhere::SeAusente,
                 {kSelect, kWhere, kOrder, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        Ordering{"WhereMarkerOnly",
                 {kSelect, kWhere},
                 framework::MarcaWhere::SeAusente,
                 {kSelect, kWhere, kOrder, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        Ordering{"SecondClick",
                 {kSelect, kWhere, QStringLiteral("WHERE X = 1"), kOrder,
                  QStringLiteral("ORDER BY \"ID\"")},
                 framework::MarcaWhere::SeAusente,
                 {kSelect, kWhere, QStringLiteral("WHERE X = 1"), kOrder,
                  QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        // The detail screen does not look for a WHERE marker.
        Ordering{"DetailWhereMarkerOnly",
                 {kSelect, kWhere},
                 framework::MarcaWhere::SemOrderBy,
                 {kSelect, kWhere, kWhere, kOrder, QStringLiteral("ORDER BY \"DESCRICAO\"")}},
        Ordering{"DetailSecondClick",
                 {kSelect, kWhere, kOrder, QStringLiteral("ORDER BY \"ID\"")},
                 framework::MarcaWhere::SemOrderBy,
                 {kSelect, kWhere, kOrder, QStringLiteral("ORDER BY \"DESCRICAO\"")}}),
    [](const ::testing::TestParamInfo<Ordering>& info) { return std::string(info.param.name); });

// A quote inside the field name is doubled within the quoted identifier.
TEST(OrderingQuoting, DoublesAQuoteInTheName) {
    EXPECT_EQ(framework::OrdenaPorCampo({kSelect}, QStringLiteral("A\"B"),
                                        framework::MarcaWhere::SeAusente)
                  .last(),
              QStringLiteral("ORDER BY \"A\"\"B\""));
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

// Spanish for two texts of the detail screen, enough to see a window follow the language.
class SpanishTexts final : public QTranslator {
public:
    // The translator answers only two source texts in one context. An empty result makes Qt fall
    // back to the source text, so everything else stays in Portuguese.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "TF_DetailGrid5") {
            return {};
        }
        if (QByteArray(source) == "&Sair") {
            return QStringLiteral("&Salir");
        }
        if (QByteArray(source) == "&Novo") {
            return QStringLiteral("&Nuevo");
        }
        return {};
    }
    // Qt sends its language-change event only for a translator that is not empty, and without that
    // event the window would not retranslate.
    bool isEmpty() const override { return false; }
};

TEST(DetailTexts, FollowTheLanguageAndKeepTheirNames) {
    TF_DetailGrid5 window;
    EXPECT_EQ(window.Sair1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(window.B_Sair->text(), QStringLiteral("&Sair"));
    SpanishTexts spanish;
    QApplication::installTranslator(&spanish);
    // Installing and removing a translator post the language-change event, and these calls deliver
    // it before the checks.
    QApplication::processEvents();
    EXPECT_EQ(window.B_Sair->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(window.Novo1->text(), QStringLiteral("&Nuevo"));
    // No translation is given for this hint, so it keeps the source text.
    EXPECT_EQ(window.B_Grava->hint(), QStringLiteral("Gravar e fechar a tela"));
    QApplication::removeTranslator(&spanish);
    QApplication::processEvents();
    EXPECT_EQ(window.B_Sair->text(), QStringLiteral("&Sair"));
    // Retranslating must not rename objects, since code finds these children by their object
    // names.
    for (const char* name : {"B_Novo", "B_Grava", "B_Sair", "Novo1", "Grava1", "Sair1",
                             "PopupMenu1", "PopupMenu2", "Adiciona1", "Modifica1", "Exclui1",
                             "ToolBar1", "Panel_ToolBar", "Bevel_Panel", "Template_Separator1"}) {
        EXPECT_NE(window.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

}  // namespace
}  // namespace fwtest
