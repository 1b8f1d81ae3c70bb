/*
 * Checks how the list screen's print command picks and renders a report. TF_ListaImprimivel puts a
 * grid, a table view and a banded view over the same dataset, each with its own title for the
 * description column. It overrides report creation to count reports and to track their lifetime
 * through a shared marker. Its preview writes the pages to a PDF and collects the words instead of
 * opening a window, unless previaReal asks for the real modal preview. The tests then read the
 * words and the marker to see which view was printed and whether the report was freed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include <optional>
#include <stdexcept>

#include "framework/U_Listagem5.h"
#include "framework_fixture.h"
#include "platform/data/datasource.h"
#include "platform/report/painting.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "support/pdf_words.h"

namespace fwtest {
namespace {

using Coluna = ui::DataSetModel::Column;

// A list screen with a grid of each kind over its dataset, each titling the description
// column its own way, so the printed titles tell which one the print command took.
class TF_ListaImprimivel final : public TF_EntryGrid5 {
public:
    // pdf_ is the file each fake preview overwrites; the fixture puts it in its temporary
    // directory.
    explicit TF_ListaImprimivel(QString pdf) : pdf_(std::move(pdf)) {
        setWindowTitle(QStringLiteral("Espécie de Cobrança"));
        MainTable->setSql(sqlEspecies());
        auto* layout = new QVBoxLayout(clientArea());
        grid = new ui::DBGrid(clientArea());
        grid->setDataSource(DS_MainTable);
        // Every view shows only DESCRICAO, titled "Grade", "Tabela" or "Bandas", so one printed
        // title identifies the source.
        grid->setColumns({coluna("Grade")});
        layout->addWidget(grid);
        view = tabela("Tabela");
        banded = tabela("Bandas");
        layout->addWidget(view);
        layout->addWidget(banded);
    }

    ui::DBGrid* grid;
    QTableView* view;
    QTableView* banded;

    int relatorios = 0;
    bool falhaNaPrevia = false;
    bool previaReal = false;
    std::weak_ptr<int> vivo;  // lives as long as the last report
    QStringList palavras;     // what the previewed report printed

protected:
    std::unique_ptr<TF_Listagem5> criaListagem() override {
        ++relatorios;
        // The marker is captured by the report's logo callback, so vivo expires only when the
        // report and its callback are destroyed.
        auto marca = std::make_shared<int>(0);
        vivo = marca;
        return std::make_unique<TF_Listagem5>([marca]() -> std::optional<QImage> { return {}; });
    }

    // The override either defers to the real modal preview or renders the pages to PDF and records
    // their words.
    void mostraPrevia(TF_Listagem5& relatorio) override {
        if (previaReal) {
            TF_EntryGrid5::mostraPrevia(relatorio);
            return;
        }
        report::writePdf(relatorio.paginas(), pdf_);
        for (const testsupport::PdfWord& word : testsupport::pdfWords(pdf_)) {
            palavras << word.text;
        }
        // The exception is thrown after the words are collected, so a test can check both the
        // error handling and the report's release.
        if (falhaNaPrevia) {
            throw std::runtime_error("impressora sumiu");
        }
    }

private:
    static Coluna coluna(const char* titulo) {
        return {QStringLiteral("DESCRICAO"), QString::fromLatin1(titulo), 200};
    }
    // The model is parented to the screen and the table to the client area, so both are freed with
    // the screen.
    QTableView* tabela(const char* titulo) {
        auto* model = new ui::DataSetModel(this);
        model->setDataSource(DS_MainTable);
        model->setColumns({coluna(titulo)});
        auto* table = new QTableView(clientArea());
        table->setModel(model);
        table->setColumnWidth(0, 200);
        return table;
    }

    QString pdf_;
};

class ListingPrintTest : public FrameworkTest {
protected:
    TF_ListaImprimivel& show() {
        screen_ = std::make_unique<TF_ListaImprimivel>(dir_.filePath(QStringLiteral("l.pdf")));
        uitest::showActive(screen_.get());
        return *screen_;
    }
    void TearDown() override {
        // The screen is destroyed before the base teardown, while the database it uses still
        // exists.
        screen_.reset();
        FrameworkTest::TearDown();
    }
    std::unique_ptr<TF_ListaImprimivel> screen_;
};

TEST_F(ListingPrintTest, TheFirstReferenceSetChoosesWhatPrintsUnderTheListsTitle) {
    const struct {
        const char* referencias;  // G grid, V table view, B banded view
        const char* titulo;
    } casos[] = {{"GVB", "Grade"}, {"VB", "Tabela"}, {"B", "Bandas"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.referencias);
        // Each case builds a new screen, which replaces and destroys the previous case's screen.
        TF_ListaImprimivel& screen = show();
        const QString refs = QString::fromLatin1(caso.referencias);
        // References are set in grid, view, banded order. Cases "GVB", "VB" and "B" show that the
        // grid wins over the view and the view over the banded view.
        if (refs.contains(QLatin1Char('G'))) {
            screen.GridRelatorio = screen.grid;
        }
        if (refs.contains(QLatin1Char('V'))) {
            screen.ViewRelatorio = screen.view;
        }
        screen.BandedViewRelatorio = screen.banded;
        uitest::keyClick(screen.grid, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(screen.relatorios, 1);
        // With the fake preview already returned, the report must already be destroyed.
        EXPECT_TRUE(screen.vivo.expired());
        // The listing's title is the window title after "Listagem", and its words come first in
        // the PDF.
        EXPECT_EQ(screen.palavras.mid(0, 4),
                  (QStringList{"Listagem", "Espécie", "de", "Cobrança"}));
        // Exactly the chosen source's column title appears; the other two must be absent.
        for (const char* titulo : {"Grade", "Tabela", "Bandas"}) {
            EXPECT_EQ(screen.palavras.contains(QString::fromLatin1(titulo)),
                      qstrcmp(titulo, caso.titulo) == 0)
                << titulo;
        }
        EXPECT_TRUE(screen.palavras.contains(QStringLiteral("Carteira")));
    }
}

TEST_F(ListingPrintTest, WithoutAReferenceNothingHappens) {
    TF_ListaImprimivel& screen = show();
    // Any modal dialog or message box that opened would be recorded by the answerer, and the
    // checks below require none.
    uitest::ModalAnswerer answerer;
    uitest::keyClick(screen.grid, Qt::Key_P, Qt::ControlModifier);
    screen.B_Print->click();
    // Pending events are processed so that a deferred dialog would have had a chance to appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.relatorios, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(ListingPrintTest, AFailingPreviewReachesTheErrorHandlingAndTheReportIsFreed) {
    TF_ListaImprimivel& screen = show();
    screen.GridRelatorio = screen.grid;
    screen.falhaNaPrevia = true;
    screen.B_Print->click();
    EXPECT_EQ(screen.relatorios, 1);
    EXPECT_TRUE(screen.vivo.expired());
    // The preview's exception reaches the application's handler with its message unchanged.
    EXPECT_EQ(hooks_.messages, QStringList{QStringLiteral("impressora sumiu")});
}

TEST_F(ListingPrintTest, ThePreviewIsModalAndTitledAndTheReportFreedWhenItCloses) {
    TF_ListaImprimivel& screen = show();
    screen.ViewRelatorio = screen.view;
    screen.previaReal = true;
    uitest::ModalAnswerer answerer;
    QString titulo;
    bool reportAlive = false;
    // The handler runs while the preview is open: it records the title and whether the report is
    // still alive, then closes the dialog.
    answerer.handle([&](QWidget* modal) {
        titulo = modal->windowTitle();
        reportAlive = !screen.vivo.expired();
        modal->close();
    });
    screen.B_Print->click();
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(titulo, QStringLiteral("Visualização"));
    // The report stays alive for as long as the preview is open and is freed once it closes.
    EXPECT_TRUE(reportAlive);
    EXPECT_TRUE(screen.vivo.expired());
}

}  // namespace
}  // namespace fwtest
