#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"
#include "support/suite_fixture.h"

class TF_FormaPagamentoPDV;
class QWidget;

namespace data {
class Query;
}

namespace fptest {

/// A message box as the user sees it: its form (objectName), caption, text, icon and buttons,
/// and whether a test answer was waiting for it.
using Message = uitest::ModalAnswerer::Box;

// The three forms of the rules' messages; a carriage return in `text` shows as a line break.
Message warningYes(const QString& text);
Message warningOk(const QString& text);
Message atencao(const QString& text);

using Values = std::vector<std::pair<const char*, QVariant>>;

/// How one save or delete ended, written the way the detail screen does it: inside a
/// transaction that commits when the cache was applied and rolls back otherwise.
struct Attempt {
    bool written = false;
    bool aborted = false;  // a rule stopped it silently
    QString error;         // any other failure
    std::vector<Message> shown;
};

/// The list screen on a fresh suite whose library connection "data_base" adopts a session of
/// it, with the detail screen shown and active. The suite holds the six system methods (codes
/// 1 to 6, no voucher) and a ticket of code 7; the sequence stands at 7. Species 1, the bank
/// write-off type 3 and the credit histories 10, 20 and 30 exist.
class FormaPagamentoTest : public ::testing::Test {
protected:
    FormaPagamentoTest();
    ~FormaPagamentoTest() override;
    void SetUp() override;
    void TearDown() override;

    data::Query& table();
    QWidget* edit(const char* name) const;
    /// Puts the focus into an edit of the detail screen, which must then have it.
    void focus(const char* name);
    QWidget* focused() const;

    /// A new record (New), then the values.
    void novo(const Values& values = {});
    /// The row of that code made current and put in edit state (Alter), then the values.
    void altera(int codigo, const Values& values = {});
    void set(const Values& values);

    /// Posts and applies, answering the one message expected with its only button.
    Attempt grava(const std::optional<Message>& expected = std::nullopt);
    /// Deletes the current row and applies, answering the one message expected.
    Attempt exclui(int codigo, const std::optional<Message>& expected = std::nullopt);

    void exec(const std::string& sql, const testsupport::Params& params = {});
    std::vector<testsupport::Row> rows(const std::string& sql,
                                       const testsupport::Params& params = {});
    std::string value(const std::string& sql, const testsupport::Params& params = {});
    /// The company's PDV parameters, the four cash-movement bank histories in their order.
    void parametros(int empresa, const QVariant& abertura, const QVariant& fechamento,
                    const QVariant& sangria, const QVariant& suprimentos);

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Empty};
    std::unique_ptr<oracle::Connection> session_ = suite_.connect();
    std::unique_ptr<data::Database> database_;
    std::unique_ptr<TF_FormaPagamentoPDV> screen_;
};

}  // namespace fptest
