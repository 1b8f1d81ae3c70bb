/*
 * Builds listings from a grid, a table view or a banded view over a small Oracle table, renders
 * them to PDF and checks the geometry of the words. SetUp creates the table and a query over it,
 * and addRows fills it. build opens the query, makes the chosen view with its columns and one
 * optional hidden column, and has TF_Listagem5 mount the report from that view. render lays out
 * the pages, writes the PDF and extracts each word with its box in millimetres. Expected positions
 * are design pixels converted by mm and shifted by the left margin.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "framework/U_Listagem5.h"
#include "framework_fixture.h"
#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/report/painting.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dbgrid.h"
#include "support/pdf_words.h"

namespace fwtest {
namespace {

using testsupport::findWord;
using testsupport::PdfWord;
using Coluna = ui::DataSetModel::Column;

// The tolerance for every position check, in millimetres.
constexpr double kPlay = 0.8;   // millimetres of glyph advance pdftotext adds to a box
constexpr double kMargem = 10;  // the page's left margin

// Uses the report's own pixel-to-millimetre conversion, so the expected positions follow the same
// scale as the layout.
double mm(double pixels) {
    return TF_Relatorio_Default5::mm(pixels);
}

enum class Fonte { Grid, View, BandedView };

// A dataset of a number, a text and a date column, a grid of each kind over it, and the listing
// rendered to PDF.
class ListingReportTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        exec(
            "CREATE TABLE NORVA_FIN.LISTAGEM_TESTE (CODIGO NUMBER(5), NOME VARCHAR2(40), "
            "EMISSAO DATE, OBS VARCHAR2(40))");
        // The query names the library's database, so it runs on the connection the fixture logged
        // in.
        query_.setDatabaseName(QString::fromLatin1(data::kDataBase));
        query_.setSql({QStringLiteral("SELECT CODIGO, NOME, EMISSAO, OBS"),
                       QStringLiteral("  FROM NORVA_FIN.LISTAGEM_TESTE ORDER BY CODIGO")});
        source_.setDataSet(&query_);
        window_.resize(900, 400);
    }

    void addRows(int count) {
        for (int i = 1; i <= count; ++i) {
            exec("INSERT INTO NORVA_FIN.LISTAGEM_TESTE VALUES (" + std::to_string(i) + ", 'Nome" +
                 std::to_string(i) + "', TO_DATE('14/03/2024', 'DD/MM/YYYY'), 'Obs" +
                 std::to_string(i) + "')");
        }
    }

    // Opens the dataset and builds the listing over a grid of that kind with these columns;
    // `oculta` names a column to hide.
    void build(Fonte fonte, std::vector<Coluna> colunas, const QString& oculta = {}) {
        // build opens the query itself, so tests that build several times close it first.
        query_.open();
        QTableView* view = nullptr;
        if (fonte == Fonte::Grid) {
            auto* grid = new ui::DBGrid(&window_);
            grid->setDataSource(&source_);
            grid->setColumns(colunas);
            view = grid;
        } else {
            auto* model = new ui::DataSetModel(&window_);
            model->setDataSource(&source_);
            model->setColumns(colunas);
            view = new QTableView(&window_);
            view->setModel(model);
            // A plain table view takes no widths from the model, so each column's width is set
            // from its definition.
            for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
                view->setColumnWidth(c, colunas[static_cast<size_t>(c)].width);
            }
        }
        // A column is hidden when its field name matches oculta, so an empty oculta hides none.
        for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
            view->setColumnHidden(c, colunas[static_cast<size_t>(c)].fieldName == oculta);
        }
        // The callback counts its calls so a test can check how often the report reads the logo.
        report_ = std::make_unique<TF_Listagem5>([this]() -> std::optional<QImage> {
            ++logoReads_;
            return logo_;
        });
        switch (fonte) {
            case Fonte::Grid:
                report_->MontaRelatorioGrid(*static_cast<ui::DBGrid*>(view));
                break;
            case Fonte::View:
                report_->MontaRelatorioView(*view);
                break;
            case Fonte::BandedView:
                report_->MontaRelatorioBandedView(*view);
                break;
        }
        report_->setTitulo(QStringLiteral("Listagem Teste"));
    }

    std::vector<PdfWord> render() {
        // The layout is kept in layout_ so tests can check page size, lines and pictures as well
        // as words.
        layout_ = report_->paginas();
        const QString path = dir_.filePath(QStringLiteral("listagem.pdf"));
        report::writePdf(layout_, path);
        return testsupport::pdfWords(path);
    }

    // The page-left of a footer item designed at `pixels`.
    static double at(double pixels) { return kMargem + mm(pixels); }

    data::Query query_;
    data::DataSource source_;
    QWidget window_;
    std::unique_ptr<TF_Listagem5> report_;
    std::optional<QImage> logo_;
    int logoReads_ = 0;
    report::Layout layout_;
};

Coluna coluna(const char* campo, const char* titulo, int largura) {
    return {QString::fromLatin1(campo), QString::fromLatin1(titulo), largura};
}

TEST_F(ListingReportTest, ColumnsEndingAtTheBandsEdgeKeepPortraitAndTheFooterInPlace) {
    addRows(2);
    // 1 + 230, 10 apart: the third column ends exactly at pixel 718.
    build(Fonte::Grid, {coluna("CODIGO", "Codigo", 230), coluna("NOME", "Nome", 230),
                        coluna("OBS", "Observacao", 237)});
    // Each column starts 10 pixels after the previous one ends: 1+230=231, 241+230=471,
    // 481+237=718, exactly the portrait band's edge, so the page stays portrait.
    const std::vector<PdfWord> words = render();
    EXPECT_FALSE(report_->paisagem());
    EXPECT_DOUBLE_EQ(layout_.page.paperSize().width(), 210);
    ASSERT_NE(findWord(words, QStringLiteral("Observacao")), nullptr);
    const PdfWord* emissao = findWord(words, QStringLiteral("Emissão:"));
    const PdfWord* pagina = findWord(words, QStringLiteral("Página:"));
    ASSERT_NE(emissao, nullptr);
    ASSERT_NE(pagina, nullptr);
    // With no overflow the footer items stay at their designed pixels, 393 and 624.
    EXPECT_NEAR(emissao->box.left(), at(393), kPlay);
    EXPECT_NEAR(pagina->box.left(), at(624), kPlay);
    const PdfWord* numero = findWord(words, QStringLiteral("1"), 1);
    ASSERT_NE(numero, nullptr);
    // The page number stands against the band's right edge.
    const PdfWord* ultimo = nullptr;
    for (const PdfWord& w : words) {
        // Scans for the last word on the row of "Página:" to its right, which is the page number.
        if (w.box.top() > pagina->box.top() - 1 && w.box.left() > pagina->box.right()) {
            ultimo = &w;
        }
    }
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(ultimo->text, QStringLiteral("1"));
    // 200 mm is 10 mm inside the 210 mm portrait paper.
    EXPECT_NEAR(ultimo->box.right(), 200, kPlay);
}

TEST_F(ListingReportTest, OverflowTurnsThePageOnceAndDropsOnlyColumnsTooWideForLandscape) {
    addRows(2);
    // Left edges are 1, 311 and 621; the date column ends at 721, past 718, so the page turns to
    // landscape.
    build(Fonte::Grid, {coluna("CODIGO", "Codigo", 300), coluna("NOME", "Nome", 300),
                        // ends at 721: turns the page
                        coluna("EMISSAO", "Emissao", 100),
                        // would end at 1231, past landscape's 1046: dropped
                        coluna("OBS", "Observacao", 400),
                        // a narrower one after it still fits
                        coluna("NOME", "Repetido", 200)});
    const std::vector<PdfWord> words = render();
    EXPECT_TRUE(report_->paisagem());
    EXPECT_DOUBLE_EQ(layout_.page.paperSize().width(), 297);
    EXPECT_NE(findWord(words, QStringLiteral("Emissao")), nullptr);
    EXPECT_EQ(findWord(words, QStringLiteral("Observacao")), nullptr);
    EXPECT_EQ(findWord(words, QStringLiteral("Obs1")), nullptr);
    const PdfWord* repetido = findWord(words, QStringLiteral("Repetido"));
    ASSERT_NE(repetido, nullptr);
    // The dropped column takes no space, so "Repetido" starts right after the date column:
    // 1+310+310+110=731, and it ends at 931, within 1046.
    EXPECT_NEAR(repetido->box.left(), at(1 + 310 + 310 + 110), kPlay);

    // Moved by 328 pixels once, not once per overflowing column.
    const PdfWord* emissao = findWord(words, QStringLiteral("Emissão:"));
    const PdfWord* pagina = findWord(words, QStringLiteral("Página:"));
    ASSERT_NE(emissao, nullptr);
    ASSERT_NE(pagina, nullptr);
    // The footer moves once by the landscape band's extra width, 1046-718=328 pixels, however many
    // columns overflow.
    EXPECT_NEAR(emissao->box.left(), at(393 + 328), kPlay);
    EXPECT_NEAR(pagina->box.left(), at(624 + 328), kPlay);
    const PdfWord* data = findWord(words, QStringLiteral("14/03/2024"));
    ASSERT_NE(data, nullptr);  // the detail's date
    const PdfWord* hoje =
        findWord(words, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ASSERT_NE(hoje, nullptr);
    // Today's date is printed in the footer at its designed 451 pixels, shifted like the other
    // footer items.
    EXPECT_NEAR(hoje->box.left(), at(451 + 328), kPlay);
    // The footer's line runs along the whole landscape band.
    ASSERT_EQ(layout_.pages[0].lines.size(), 1u);
    EXPECT_NEAR(layout_.pages[0].lines[0].line.length(), mm(1046), 0.5);
}

TEST_F(ListingReportTest, GridAndTableViewPrintHiddenColumnsButABandedViewDoesNot) {
    addRows(1);
    const struct {
        Fonte fonte;
        bool impressa;
    } casos[] = {{Fonte::Grid, true}, {Fonte::View, true}, {Fonte::BandedView, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.fonte));
        // The query is closed so that build can open it again for the next builder.
        query_.close();
        build(caso.fonte,
              {coluna("CODIGO", "Codigo", 80), coluna("OBS", "Observacao", 120),
               coluna("NOME", "Nome", 120)},
              QStringLiteral("OBS"));
        const std::vector<PdfWord> words = render();
        EXPECT_EQ(findWord(words, QStringLiteral("Observacao")) != nullptr, caso.impressa);
        EXPECT_EQ(findWord(words, QStringLiteral("Obs1")) != nullptr, caso.impressa);
        // The next column takes the hidden one's place when it is left out.
        const PdfWord* nome = findWord(words, QStringLiteral("Nome"));
        ASSERT_NE(nome, nullptr);
        // Codigo takes 80+10=90 pixels; when the hidden OBS is printed it adds 120+10=130 more.
        const double esquerda = caso.impressa ? 1 + 90 + 130 : 1 + 90;
        // The grid report left-aligns this text column, while the other builders right-align it,
        // so their check is on the right edge.
        if (caso.fonte == Fonte::Grid) {
            EXPECT_NEAR(nome->box.left(), at(esquerda), kPlay);
        } else {
            EXPECT_NEAR(nome->box.right(), at(esquerda + 120), kPlay);
        }
    }
}

TEST_F(ListingReportTest, AlignmentFollowsTheFieldTypeByBuilder) {
    addRows(1);
    const struct {
        Fonte fonte;
        bool textoADireita;
    } casos[] = {{Fonte::Grid, false}, {Fonte::View, true}, {Fonte::BandedView, true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.fonte));
        query_.close();
        build(caso.fonte, {coluna("CODIGO", "Codigo", 150), coluna("NOME", "Nome", 150),
                           coluna("EMISSAO", "Emissao", 150)});
        const std::vector<PdfWord> words = render();
        const struct {
            const char* texto;
            double esquerda;
            bool direita;
        } celulas[] = {
            {"Codigo", 1, true},
            {"1", 1, true},
            {"Nome", 161, caso.textoADireita},
            {"Nome1", 161, caso.textoADireita},
            {"Emissao", 321, caso.textoADireita},
            {"14/03/2024", 321, caso.textoADireita},
        };
        for (const auto& celula : celulas) {
            SCOPED_TRACE(celula.texto);
            const PdfWord* word = findWord(words, QString::fromLatin1(celula.texto), 1);
            ASSERT_NE(word, nullptr);
            if (celula.direita) {
                EXPECT_NEAR(word->box.right(), at(celula.esquerda + 150), kPlay);
            } else {
                EXPECT_NEAR(word->box.left(), at(celula.esquerda), kPlay);
            }
        }
    }
}

TEST_F(ListingReportTest, AnEmptyDatasetGivesOnePageWithHeaderTitlesAndFooter) {
    // No rows are added, so the dataset is empty when the report is mounted.
    build(Fonte::View, {coluna("CODIGO", "Codigo", 100), coluna("NOME", "Nome", 100)});
    const std::vector<PdfWord> words = render();
    ASSERT_EQ(layout_.pages.size(), 1u);
    for (const char* texto :
         {"Listagem", "Teste", "Codigo", "Nome", "Emissão:", "Página:", "NORVA"}) {
        // Header, column titles and footer all appear on that single page.
        EXPECT_NE(findWord(words, QString::fromUtf8(texto), 1), nullptr) << texto;
    }
}

TEST_F(ListingReportTest, TheLogoIsReadOncePerReportAndShownOnEveryPage) {
    // Sixty rows are enough to need more than one page.
    addRows(60);
    logo_ = QImage(145, 61, QImage::Format_RGB32);
    logo_->fill(Qt::blue);
    build(Fonte::Grid, {coluna("CODIGO", "Codigo", 100), coluna("NOME", "Nome", 100)});
    render();
    // Laying out the same report twice must not read the logo again.
    render();  // previewed and printed again: still the one read
    EXPECT_EQ(logoReads_, 1);
    ASSERT_GT(layout_.pages.size(), 1u);
    for (const report::Page& page : layout_.pages) {
        bool logo = false;
        for (const report::PlacedPicture& picture : page.pictures) {
            // The logo is recognised by its blue first pixel among the page's pictures.
            logo = logo || picture.image.pixelColor(0, 0) == QColor(Qt::blue);
        }
        EXPECT_TRUE(logo);
    }
}

TEST_F(ListingReportTest, NoLogoOrAFailedReadPrintsTheHeaderWithoutAPicture) {
    addRows(1);
    build(Fonte::Grid, {coluna("CODIGO", "Codigo", 100)});
    // This report's logo callback throws; the layout must still be produced, with no logo picture.
    TF_Listagem5 falha([]() -> std::optional<QImage> { throw std::runtime_error("sem banco"); });
    // findChild locates the grid that build placed in window_.
    falha.MontaRelatorioGrid(*window_.findChild<ui::DBGrid*>());
    for (TF_Listagem5* relatorio : {report_.get(), &falha}) {
        const report::Layout layout = relatorio->paginas();
        ASSERT_EQ(layout.pages.size(), 1u);
        // Only the column titles' background.
        EXPECT_EQ(layout.pages[0].pictures.size(), 1u);
    }
}

TEST_F(ListingReportTest, NoDatasetGivesAnEmptyReport) {
    // The grid has no data source, so the report has no dataset to read.
    ui::DBGrid grid;
    TF_Listagem5 relatorio([] { return std::optional<QImage>(); });
    relatorio.MontaRelatorioGrid(grid);
    const report::Layout layout = relatorio.paginas();
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_FALSE(layout.pages[0].texts.empty());  // header and footer
}

}  // namespace
}  // namespace fwtest
