/*
 * Builds the stand-alone window on the bare template. It adds one popup menu with a Sair item
 * bound to Escape, a toolbar button driven by that same item, and a key preview that lets Enter
 * move focus through the controls. Button, menu and key all trigger the item, which runs the
 * overridable B_SairClick; by default that closes the window.
 */
#include "C_Form5.h"

#include <QKeyEvent>

#include "enter_navigation.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/keypreview.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("TF_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    PopupMenu3 = new ui::PopupMenu(QStringLiteral("PopupMenu3"), this);
    Sair1 = PopupMenu3->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::Key_Escape));
    PopupMenu3->attachTo(this);
    B_Sair = ToolBar1->addSpeedButton(QStringLiteral("B_Sair"), Sair1, QString());
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
    ui::installKeyPreview(this, [this](QWidget* focused, QKeyEvent& key) {
        return framework::navegaEnter(this, focused, key, true);
    });
    // The qualified call runs this class's applyTexts, not an override, because a derived part is
    // not yet built while this constructor runs.
    TF_Single_Form5::applyTexts();
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::applyTexts() {
    TF_Global_Form5::applyTexts();
    Sair1->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
}
