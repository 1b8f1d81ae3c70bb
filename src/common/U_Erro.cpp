/*
 * Shows one error at a time in a frameless, fixed-size dialog whose background and icon are
 * painted in code. `Translate` is the entry point: it masks the connection password in the error
 * text, then takes one of two roads. Text containing "CTB_ONLINE" goes to `listaInconsistencias`,
 * which records, lists and clears the accounting inconsistencies. Any other text goes to
 * `mostraTraduzida`, which asks the database for a readable message. Both roads end in `mostra`,
 * which keeps the raw text in `MensagemTecnica` for the copy command and runs the dialog modally.
 */
#include "U_Erro.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QtGlobal>

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/abort.h"
#include "platform/data/database.h"
#include "platform/data/temporaryquery.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/memo.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "texts.h"

TF_Erro* F_Erro = nullptr;

namespace {

QColor azul() {
    return QColor(0, 51, 153);
}

// The background: a blue band with the product's name on the left, white on the right, a blue
// frame around.
QPixmap fundo() {
    // The 3-pixel pen is centred on the 1.5 offsets, so the stroke covers pixels 0 to 3 and, with
    // width 476, ends at 1.5 + 476 + 1.5 = 479, flush with the right edge.
    QPixmap picture(479, 209);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, 146, 209), azul());
    painter.setPen(QPen(azul(), 3));
    painter.drawRect(QRectF(1.5, 1.5, 476, 206));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Moving the origin to the band's centre (146 / 2 = 73) and rotating by -90 makes the name
    // read bottom to top, with the text box centred on that origin.
    painter.translate(73, 104);
    painter.rotate(-90);
    painter.drawText(QRect(-100, -20, 200, 40), Qt::AlignCenter, QStringLiteral("Tremonte"));
    return picture;
}

// A white exclamation mark in a blue circle.
QPixmap exclamacao() {
    QPixmap picture(48, 49);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(azul());
    painter.drawEllipse(QRectF(1, 1.5, 46, 46));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(20.5, 9, 7, 22), 3.5, 3.5);
    painter.drawEllipse(QRectF(20.5, 34, 7, 7));
    return picture;
}

// What a user typed as the connection's password never shows, in the message or the copy.
QString semSenha(QString text) {
    // When the database is not registered or has no password, the text is returned unchanged.
    // Otherwise every case-sensitive occurrence is masked.
    const data::Database* database = data::Database::find(QString::fromLatin1(data::kDataBase));
    const QString senha =
        database != nullptr ? database->params().value(QStringLiteral("PASSWORD")) : QString();
    if (!senha.isEmpty()) {
        text.replace(senha, QStringLiteral("******"));
    }
    return text;
}

// A text's lines as the memo holds them: carriage returns and line feeds both break a line.
QString comoMemo(QString text) {
    // The CRLF pairs must be replaced first. Otherwise each "\r\n" would turn into two line feeds
    // and leave a blank line in the memo.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Rethrowing is the only way to reach the stored exception's message. An exception not derived
// from std::exception gets a fixed text instead.
QString textoDe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

void executa(const QStringList& pieces) {
    // The pieces go together with nothing between them, as the server expects the block.
    data::TemporaryQuery block({pieces.join(QString())});
    block.execSql();
}

}  // namespace

// Image1 is created first, so it sits beneath the other children and acts as the painted
// background. The literal captions are replaced by translated ones in `applyTexts` at the end.
TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Image1(new QLabel(this)),
      Image2(new QLabel(this)),
      Memo1(new ui::Memo(this)),
      SpeedButton1(
          new ui::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&OK"), this)),
      PopupMenu1(new ui::PopupMenu(QStringLiteral("PopupMenu1"), this)) {
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 209);
    Image1->setPixmap(fundo());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2->setPixmap(exclamacao());

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, QColor(0, 0, 128));
    memo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memo);
    Memo1->setFocus();

    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    Copiarinformaestcnicas1 = PopupMenu1->addItem(QStringLiteral("Copiarinformaestcnicas1"),
                                                  QStringLiteral("Copiar informações técnicas"));
    Fechar1 = PopupMenu1->addItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"),
                                  QKeySequence(Qt::Key_Return));
    // The menu belongs to the memo, so right-clicking the message offers the copy command. Its
    // Fechar item, also bound to Return, closes the dialog just as OK does.
    PopupMenu1->attachTo(Memo1);
    ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                       [this] { Copiarinformaestcnicas1Click(); });
    ui::connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    applyTexts();
}

void TF_Erro::applyTexts() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

// Texts are reapplied before the base handler runs, so a language switch while the dialog is open
// updates its captions.
void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
    }
    QDialog::changeEvent(event);
}

void TF_Erro::keyPressEvent(QKeyEvent* event) {
    // There is no way out but OK and Fechar: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

// The memo is split on '\n', which `comoMemo` guarantees, and each line is rejoined with CRLF. For
// a memo "a\nb" the result is: heading, "a", "b", two empty lines, technical heading, raw text,
// each ending in CRLF.
QString TF_Erro::informacoesTecnicas() const {
    const QString crlf = QStringLiteral("\r\n");
    QString text = QString::fromUtf8(texts::kMensagemExibida) + crlf;
    const QString memo = Memo1->toPlainText();
    if (!memo.isEmpty()) {
        for (const QString& line : memo.split(QLatin1Char('\n'))) {
            text += line + crlf;
        }
    }
    text += crlf + crlf;
    text += QString::fromUtf8(texts::kMensagemTecnica) + crlf;
    text += MensagemTecnica + crlf;
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

void TF_Erro::mostra(const QString& mensagem, const QString& tecnica) {
    // The raw text is stored before `exec` starts, so the copy command used while the dialog is
    // open copies this error and not the previous one.
    MensagemTecnica = tecnica;
    Memo1->setPlainText(comoMemo(mensagem));
    Memo1->setFocus();
    exec();
}

void TF_Erro::mostraTraduzida(const QString& tecnica) {
    QString mensagem;
    try {
        // The raw text is passed as a bind parameter to the database function. The returned
        // message is masked again, because it may quote the raw text.
        data::TemporaryQuery query(
            {QStringLiteral("select norva.pkg_erro.mensagem_erro(:1) mensagem from dual")});
        query.setParam(QStringLiteral("1"), tecnica);
        query.open();
        mensagem = semSenha(query.fieldByName(QStringLiteral("mensagem")).asString());
    } catch (const std::exception& failure) {
        // Without the database there is no readable message: the raw text is all there is.
        qWarning("The error message could not be translated: %s", failure.what());
        mensagem = tecnica;
    }
    mostra(mensagem, tecnica);
}

// The steps run in a fixed order: record, show, clear. If recording fails, only the raw text is
// shown. A failure of the window is held back so that the clearing step still runs afterwards.
void TF_Erro::listaInconsistencias(const QString& tecnica) {
    try {
        executa({QStringLiteral("BEGIN"),
                 QStringLiteral("  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
                 QStringLiteral("END;")});
    } catch (const std::exception& failure) {
        qWarning("The accounting inconsistencies could not be recorded: %s", failure.what());
        mostra(tecnica, tecnica);
        return;
    }
    std::exception_ptr falhaDaJanela;
    // The QPointer becomes null if the window is destroyed while it is shown, so `deleteLater` is
    // only called on an object that still exists.
    QPointer<TF_ProcessarContabilizacaoInconsistencia> janela;
    try {
        janela = new TF_ProcessarContabilizacaoInconsistencia();
        // The constructor already opened the query. Closing and reopening it reruns the query, and
        // the window appears only when it finds rows.
        janela->Q_Inconsistencia->close();
        janela->Q_Inconsistencia->open();
        if (!janela->Q_Inconsistencia->isEmpty()) {
            janela->showModal();
        }
    } catch (...) {
        falhaDaJanela = std::current_exception();
    }
    if (janela) {
        janela->deleteLater();
    }
    try {
        executa({QStringLiteral("BEGIN"),
                 QStringLiteral("  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
                 QStringLiteral("  DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;"),
                 QStringLiteral("END;")});
    } catch (const std::exception& failure) {
        qWarning("The accounting inconsistencies could not be cleared: %s", failure.what());
        // If the window also failed, that failure is reported below in place of the raw text, so
        // the user sees a single dialog.
        if (!falhaDaJanela) {
            mostra(tecnica, tecnica);
            return;
        }
    }
    if (falhaDaJanela) {
        // The window's own failure, once, on the ordinary road (never back into this one).
        mostraTraduzida(semSenha(textoDe(falhaDaJanela)));
    }
}

// The sender is ignored. The case-sensitive test for "CTB_ONLINE" alone decides which road is
// taken.
void TF_Erro::Translate(QObject*, const std::exception& error) {
    try {
        const QString tecnica = semSenha(QString::fromUtf8(error.what()));
        if (tecnica.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive)) {
            listaInconsistencias(tecnica);
        } else {
            mostraTraduzida(tecnica);
        }
    } catch (const std::exception& failure) {
        // Nothing may leave the handler: the guard that called it would only log it.
        qWarning("The error dialog failed: %s", failure.what());
    }
}
