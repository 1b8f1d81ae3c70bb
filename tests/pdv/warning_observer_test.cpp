// The change guard as the screens run it by its one-argument form: the message in the warning
// dialog.
#include <QMessageBox>

#include "guard/guard_fixture.h"
#include "pdv/warningobserver.h"
#include "support/modal_answerer.h"

namespace pdvtest {
namespace {

TEST(Guard, ShowsItsMessageInTheWarningDialogWithASingleOk) {
    Installation shop;
    shop.company(3);
    shop.pdv(7, 3, 1, "ONLINE");
    shop.coupon(7, "2024-03-14 10:00:00", QVariant());
    shop.opening(7, "A");
    uitest::ModalAnswerer answerer;
    answerer.answer(QMessageBox::Ok);
    EXPECT_TRUE(ExisteCaixaAbertoPDV(0));
    ASSERT_EQ(answerer.boxes().size(), 1);
    const uitest::ModalAnswerer::Box& box = answerer.boxes().front();
    EXPECT_EQ(box.objectName, "WarningBox");
    EXPECT_EQ(box.caption, "Aviso");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.text, onlineMessage("1", "3").replace('\r', '\n'));
    EXPECT_EQ(answerer.unexpected(), 0);

    shop.exec("UPDATE NORVA_PDV.ABERTURA SET SITUACAO = 'F'");
    EXPECT_FALSE(ExisteCaixaAbertoPDV(0));
    EXPECT_EQ(answerer.boxes().size(), 1);  // nothing more was shown
}

}  // namespace
}  // namespace pdvtest
