// The PDV change guard against a real suite and real simulated terminals on loopback.
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <vector>

#include "guard_fixture.h"
#include "simulatorprocess.h"
#include "support/input.h"

namespace pdvtest {
namespace {

using testsupport::SimulatorProcess;

// Ways of asking the offline terminals: each in turn, and all at once ahead of the walk.
const std::vector<int> kWalks = {0, pdv::kAllAtOnce};

// Every installation here has nothing that may block. Each case must pass with no error and no
// message, both when the terminals are asked in turn and when all are asked ahead.
TEST(Guard, InstallationsWithNothingInOperationLetChangesThrough) {
    struct Case {
        const char* name;
        std::function<void(Installation&)> install;
    };
    const std::vector<Case> cases = {
        {"no PDVs at all", [](Installation&) {}},
        {"PDVs that never sold, one with an open cash register",
         [](Installation& shop) {
             shop.company(1);
             shop.pdv(1, 1, 1, "ONLINE");
             // An open cash register on a PDV that never sold does not block, as the expectations
             // below show.
             shop.opening(1, "A");
             shop.pdv(2, 1, 2, "OFFLINE");
         }},
        {"inactive PDVs (0 and empty) with coupons and an open cash register",
         [](Installation& shop) {
             shop.company(1);
             // The fifth argument is the active flag. Both 0 here and the null QVariant on the
             // next line count as inactive, so the coupons and open registers added below are
             // ignored.
             shop.pdv(1, 1, 1, "ONLINE", 0);
             shop.pdv(2, 1, 2, "ONLINE", QVariant());
             shop.pdv(3, 1, 3, "OFFLINE", 0);
             for (int pdv : {1, 2, 3}) {
                 // A coupon given only a date is the uncovered offline kind, which blocks an
                 // active OFFLINE PDV in the service-up test. Here only inactivity keeps it from
                 // counting.
                 shop.coupon(pdv, "2024-03-14 10:00:00");
                 shop.opening(pdv, "A");
             }
         }},
        {"ONLINE PDV whose openings are all closed",
         [](Installation& shop) {
             shop.company(1);
             shop.pdv(1, 1, 1, "ONLINE");
             // A null third argument makes the coupon one made online.
             shop.coupon(1, "2024-03-14 10:00:00", QVariant());
             // Only situation "A" counts as open, so these two openings, "F" and "X", leave the
             // PDV free.
             shop.opening(1, "F");
             shop.opening(1, "X");
         }},
        {"modes in lower case, one with an open cash register, one without service",
         [](Installation& shop) {
             shop.company(1);
             // Modes are matched as written, so "online" and "offline" are taken as neither mode.
             // The open register of PDV 1 lets the change through. So does PDV 2, which has a
             // pending coupon and no service settings.
             shop.pdv(1, 1, 1, "online");
             shop.pdv(2, 1, 2, "offline");
             shop.coupon(1, "2024-03-14 10:00:00", QVariant());
             shop.coupon(2, "2024-03-14 10:00:00");
             shop.opening(1, "A");
         }},
        {"company without PDV parameters",
         [](Installation& shop) {
             // Company 4 is never added with shop.company, so this ONLINE PDV with an open cash
             // register is not walked.
             shop.pdv(1, 4, 1, "ONLINE");
             shop.coupon(1, "2024-03-14 10:00:00", QVariant());
             shop.opening(1, "A");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation shop;
        c.install(shop);
        for (int walk : kWalks) {
            // Company 0 walks every company. The two-companies test below shows that a non-zero
            // company limits the walk to that company.
            const GuardRun run = shop.runGuard(0, walk);
            EXPECT_FALSE(run.refused);
            EXPECT_EQ(run.error, "");
            // Joining the messages puts any stray one in the failure report.
            EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join('|').toStdString();
        }
    }
}

TEST(Guard, OnlinePdvWithAnOpenCashRegisterBlocks) {
    Installation shop;
    shop.company(3);
    shop.pdv(7, 3, 1, "ONLINE");
    shop.coupon(7, "2024-03-14 10:00:00", QVariant());
    // A closed opening ahead of the open one does not hide it: one opening in "A" is enough to
    // block.
    shop.opening(7, "F");
    shop.opening(7, "A");
    for (int walk : kWalks) {
        const GuardRun run = shop.runGuard(0, walk);
        EXPECT_TRUE(run.refused);
        EXPECT_EQ(run.error, "");
        // The message names the PDV by its number (the third argument of pdv, 1) and by company 3,
        // not by its sequential 7.
        EXPECT_EQ(run.messages, QStringList{onlineMessage("1", "3")});
        // Each progress entry holds the PDV number, the company, the step and the total. Here the
        // walk took step 1 of 1.
        EXPECT_EQ(run.visited, (std::vector<Progress>{{"1", "3", 1, 1}}));
    }
}

// Giving up waiting refuses the change as it stands, with no message, and asks no further PDV.
TEST(Guard, ACancelRefusesWithoutAMessage) {
    Installation shop;
    shop.company(1);
    for (int pdv : {1, 2, 3}) {
        shop.pdv(pdv, 1, pdv, "ONLINE");
        shop.coupon(pdv, "2024-03-14 10:00:00", QVariant());
    }
    // Only PDV 3 would block, but the walk is given up before reaching it.
    shop.opening(3, "A");
    for (int walk : kWalks) {
        // The fourth argument, 2, gives up the wait at the second terminal. So visited holds steps
        // 1 and 2 of 3, and the refusal carries no message.
        const GuardRun run = shop.runGuard(0, walk, {}, 2);
        EXPECT_TRUE(run.refused);
        EXPECT_EQ(run.error, "");
        EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join('|').toStdString();
        EXPECT_EQ(run.visited, (std::vector<Progress>{{"1", "1", 1, 3}, {"2", "1", 2, 3}}));
    }
}

// However little the PDV has to hide, a service that is not up blocks with the second message.
TEST(Guard, OfflinePdvWhoseServiceIsNotUpBlocks) {
    // Three terminals on system-chosen ports, answering false, a fault and true in that order;
    // endpointOf(simulator, i) reaches the i-th one.
    SimulatorProcess simulator(
        {"--terminal", "0:false", "--terminal", "0:fault", "--terminal", "0:true"}, 3);
    // A live listener supplies a real address for the no-port case, so the checks at the end can
    // show nothing was sent there.
    QTcpServer unused;
    ASSERT_TRUE(unused.listen(QHostAddress::LocalHost));
    Endpoint noPort = endpointAt(unused.serverPort());
    noPort.port.clear();
    Endpoint serviceInOtherCase = endpointOf(simulator, 2);
    // The third terminal answers true, so this case blocks only because the service name differs
    // from the served one in case alone.
    serviceInOtherCase.service = "isdmservice";
    struct Case {
        const char* name;
        Endpoint endpoint;
    };
    const std::vector<Case> cases = {
        {"no settings", {}},
        {"the port name missing", noPort},
        {"the service answering false", endpointOf(simulator, 0)},
        {"the service answering with a fault", endpointOf(simulator, 1)},
        {"nothing listening", endpointAt(closedPort())},
        {"the service name in another case", serviceInOtherCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation shop;
        shop.company(1);
        // PDV sequential 2 is active and is number 5 of company 1, which is why the expected
        // message names "5" and "1".
        shop.pdv(2, 1, 5, "OFFLINE", 1, c.endpoint);
        shop.coupon(2, "2024-03-14 10:00:00", 1, 10);  // closed: nothing pending
        for (int walk : kWalks) {
            const GuardRun run = shop.runGuard(0, walk);
            EXPECT_TRUE(run.refused);
            EXPECT_EQ(run.error, "");
            EXPECT_EQ(run.messages, QStringList{serviceDownMessage("5", "1")});
        }
    }
    // Settings without a port name are no service at all: nothing went to its address.
    EXPECT_FALSE(unused.hasPendingConnections());
    // A zero timeout looks once more for a late connection without waiting.
    EXPECT_FALSE(unused.waitForNewConnection(0));
}

TEST(Guard, OfflinePdvWithItsServiceUpBlocksOnlyWithPendingCoupons) {
    // A single terminal on a system-chosen port that answers true, shared by every case.
    SimulatorProcess simulator({"--status", "true", "--port", "0"});
    struct Case {
        const char* name;
        std::function<void(Installation&)> install;
        bool blocks;
    };
    // PDV 2 answers true; its coupons decide.
    const std::vector<Case> cases = {
        {"no coupon but one of an online closing",
         [](Installation& s) { s.coupon(2, "2024-03-14 12:00:00", 1, 10); }, false},
        {"an offline coupon that nothing covers",
         [](Installation& s) { s.coupon(2, "2024-03-14 12:00:00"); }, true},
        {"an offline coupon of 31/12/2020",
         [](Installation& s) { s.coupon(2, "2020-12-31 23:59:59"); }, false},
        {"an offline coupon of 01/01/2021 at midnight",
         [](Installation& s) { s.coupon(2, "2021-01-01 00:00:00"); }, true},
        {"an offline coupon with an offline closing",
         [](Installation& s) { s.coupon(2, "2024-03-14 12:00:00", 1, QVariant(), 900); }, false},
        {"a coupon made online",
         [](Installation& s) { s.coupon(2, "2024-03-14 12:00:00", QVariant()); }, false},
        {"a coupon inside a closing period",
         [](Installation& s) {
             // A coupon inside a closing period of its own PDV is covered.
             s.closing(2, "2024-03-14 07:00:00", "2024-03-14 23:00:00");
             s.coupon(2, "2024-03-14 12:00:00");
         },
         false},
        {"a coupon at the closing's opening moment",
         [](Installation& s) {
             // The period's start is inclusive: a coupon at that very second is covered.
             s.closing(2, "2024-03-14 12:00:00", "2024-03-14 23:00:00");
             s.coupon(2, "2024-03-14 12:00:00");
         },
         false},
        {"a coupon at the closing's closing moment",
         [](Installation& s) {
             // The period's end is exclusive: a coupon at that very second stays pending and
             // blocks.
             s.closing(2, "2024-03-14 07:00:00", "2024-03-14 12:00:00");
             s.coupon(2, "2024-03-14 12:00:00");
         },
         true},
        {"a coupon in a closing period of another PDV",
         [](Installation& s) {
             // A PDV's coupons are covered only by its own closings.
             s.closing(3, "2024-03-14 07:00:00", "2024-03-14 23:00:00");
             s.coupon(2, "2024-03-14 12:00:00");
         },
         true},
        {"a closing received the same day and waiting",
         [](Installation& s) {
             // A queued closing received on the coupon's day covers it, even when it arrived
             // before the coupon and is still waiting.
             s.queuedClosing(2, "2024-03-14 08:00:00", 900);
             s.coupon(2, "2024-03-14 12:00:00");
         },
         false},
        {"a closing received the day before",
         [](Installation& s) {
             // A queued closing received on the day before the coupon does not cover it.
             s.queuedClosing(2, "2024-03-13 23:05:00", 900);
             s.coupon(2, "2024-03-14 12:00:00");
         },
         true},
        {"a closing received after and already processed",
         [](Installation& s) {
             // Both the queued and the processed closing fall on the day after the coupon, so
             // neither covers it.
             s.queuedClosing(2, "2024-03-15 23:05:00", 900);
             s.closing(2, "2024-03-15 07:00:00", "2024-03-15 23:00:00", 900);
             s.coupon(2, "2024-03-14 12:00:00");
         },
         true},
        {"a closing received by another PDV",
         [](Installation& s) {
             // Queued closings, too, count only for the PDV that received them.
             s.queuedClosing(3, "2024-03-15 23:05:00", 900);
             s.coupon(2, "2024-03-14 12:00:00");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation shop;
        shop.company(4);
        // The PDV is number 6 of company 4, the pair the offline message names.
        shop.pdv(2, 4, 6, "OFFLINE", 1, endpointOf(simulator));
        c.install(shop);
        for (int walk : kWalks) {
            const GuardRun run = shop.runGuard(0, walk);
            EXPECT_EQ(run.error, "");
            EXPECT_EQ(run.refused, c.blocks);
            EXPECT_EQ(run.messages,
                      c.blocks ? QStringList{offlineMessage("6", "4")} : QStringList{});
        }
    }
}

TEST(Guard, OfTwoBlockingCompaniesTheFirstIsNamed) {
    Installation shop;
    // Company 5 comes first in the tables; the guard goes by company.
    shop.company(5);
    shop.company(2);
    // PDV 11 of company 5 blocks through its open cash register.
    shop.pdv(1, 5, 11, "ONLINE");
    shop.coupon(1, "2024-03-14 10:00:00", QVariant());
    shop.opening(1, "A");
    shop.pdv(2, 2, 22, "OFFLINE");  // no settings: its service is down
    // This pending coupon would also block, but the down service is what the message names.
    shop.coupon(2, "2024-03-14 10:00:00");
    for (int walk : kWalks) {
        // Company 2 is walked before company 5 whatever the table order, so the first refusal
        // names PDV 22 of company 2.
        const GuardRun all = shop.runGuard(0, walk);
        EXPECT_TRUE(all.refused);
        EXPECT_EQ(all.messages, QStringList{serviceDownMessage("22", "2")});
        // Step 1 of 2: the walk counts the PDVs of both companies and stops at the first one that
        // blocks.
        EXPECT_EQ(all.visited, (std::vector<Progress>{{"22", "2", 1, 2}}));

        // Limiting the walk to company 5 reaches its open cash register instead.
        const GuardRun five = shop.runGuard(5, walk);
        EXPECT_TRUE(five.refused);
        EXPECT_EQ(five.messages, QStringList{onlineMessage("11", "5")});

        // Company 7 has no PDVs, so nothing blocks.
        EXPECT_FALSE(shop.runGuard(7, walk).refused);
    }
}

// Asking ahead changes how long the walk takes, never what it answers: the same message, the
// same terminals visited, whatever order the answers come in.
TEST(Guard, AskingAheadAnswersAsAskingEachInTurn) {
    // Five terminals; the last two specs carry a third field and are the slow ones.
    SimulatorProcess simulator({"--terminal", "0:true", "--terminal", "0:false", "--terminal",
                                "0:fault", "--terminal", "0:true:200", "--terminal", "0:false:200"},
                               5);
    // The kinds up to SlowFalse double as terminal indexes into the simulator, so their order must
    // follow the --terminal list above. The other kinds get empty settings.
    enum Kind { Live, False, Fault, SlowLive, SlowFalse, NoService, OnlineFree, OnlineOpen };
    struct Terminal {
        Kind kind;
        bool pending = false;
    };
    struct Case {
        const char* name;
        std::vector<Terminal> terminals;
        QString message;  // empty: the change passes
    };
    // Twenty live terminals and then a false one, so the false answer lies beyond a window of 1 or
    // 3 calls ahead.
    std::vector<Terminal> many(20, Terminal{Live});
    many.push_back({False});
    const std::vector<Case> cases = {
        {"all free", {{Live}, {OnlineFree}, {Live}, {SlowLive}}, {}},
        {"the third answers false",
         {{Live}, {Live}, {False}, {Live}},
         serviceDownMessage("3", "3")},
        {"pending coupons before a fault",
         {{Live}, {Live, true}, {Fault}},
         offlineMessage("2", "2")},
        {"an open cash register among offline ones",
         {{Live}, {Live}, {OnlineOpen}, {False}},
         onlineMessage("3", "3")},
        {"a slow true before a quick false", {{SlowLive}, {False}}, serviceDownMessage("2", "2")},
        {"a slow false before a quick true", {{SlowFalse}, {Live}}, serviceDownMessage("1", "1")},
        {"no service among live ones", {{Live}, {NoService}, {Live}}, serviceDownMessage("2", "2")},
        {"more terminals than calls ahead", many, serviceDownMessage("21", "21")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation shop;
        for (std::size_t i = 0; i < c.terminals.size(); ++i) {
            // Terminal i is company, PDV sequential and PDV number i + 1, so the expected messages
            // name the same number twice, for example "3", "3".
            const int n = static_cast<int>(i) + 1;  // company, PDV code and number alike
            const Terminal& t = c.terminals[i];
            shop.company(n);
            const bool online = t.kind == OnlineFree || t.kind == OnlineOpen;
            const Endpoint endpoint =
                t.kind <= SlowFalse ? endpointOf(simulator, t.kind) : Endpoint{};
            shop.pdv(n, n, n, online ? "ONLINE" : "OFFLINE", 1, endpoint);
            // A closed coupon carries online closing 10. A pending one has no closing, so a live
            // terminal holding it blocks with the offline message.
            shop.coupon(n, "2024-03-14 10:00:00", 1, t.pending ? QVariant() : QVariant(10));
            if (t.kind == OnlineOpen) {
                shop.opening(n, "A");
            }
        }
        // Asking in turn gives the reference answer that every look-ahead must match.
        const GuardRun inTurn = shop.runGuard(0, 0);
        EXPECT_EQ(inTurn.error, "");
        EXPECT_EQ(inTurn.refused, !c.message.isEmpty());
        EXPECT_EQ(inTurn.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Checks one call ahead, three calls ahead and all at once.
        for (int ahead : {1, 3, pdv::kAllAtOnce}) {
            SCOPED_TRACE(ahead);
            const GuardRun run = shop.runGuard(0, ahead);
            EXPECT_EQ(run.error, inTurn.error);
            EXPECT_EQ(run.refused, inTurn.refused);
            EXPECT_EQ(run.messages, inTurn.messages);
            // Equal visited lists show that asking ahead still reports only the terminals a walk
            // in turn would reach.
            EXPECT_EQ(run.visited, inTurn.visited);
        }
    }
}

// Settings are read ahead of the walk, but a failure to read them counts only where the walk
// reaches that terminal, as when each is asked in turn.
TEST(Guard, SettingsThatCannotBeReadFailTheWalkWhereItReachesThem) {
    struct Case {
        const char* name;
        bool firstOpen;
    };
    // In the first case PDV 1 has an open cash register and stops the walk. In the second it is
    // free, so the walk goes on to PDV 2.
    for (const Case& c :
         {Case{"an open cash register first", true}, Case{"a free PDV first", false}}) {
        SCOPED_TRACE(c.name);
        Installation shop;
        shop.company(1);
        shop.company(2);
        shop.pdv(1, 1, 1, "ONLINE");
        shop.coupon(1, "2024-03-14 10:00:00", QVariant());
        if (c.firstOpen) {
            shop.opening(1, "A");
        }
        // PDV 2 is OFFLINE with a pending coupon, and its settings are the ones made unreadable.
        shop.pdv(2, 2, 1, "OFFLINE", 1, endpointAt(closedPort()));
        shop.coupon(2, "2024-03-14 10:00:00");
        // Renaming the port column makes every read of a terminal's settings fail.
        shop.exec("ALTER TABLE NORVA_PDV.PDV RENAME COLUMN WS_WSEPDV_PORTA TO PORTA_ANTIGA");
        for (int walk : kWalks) {
            const GuardRun run = shop.runGuard(0, walk);
            // The walk stops at PDV 1 before it reaches PDV 2, so the failed read ahead is not
            // reported.
            if (c.firstOpen) {
                EXPECT_TRUE(run.refused);
                EXPECT_EQ(run.error, "");
                EXPECT_EQ(run.messages, QStringList{onlineMessage("1", "1")});
            } else {
                // The error names the missing column, and both PDVs were reached before it.
                EXPECT_TRUE(run.error.contains("WS_WSEPDV_PORTA", Qt::CaseInsensitive))
                    << run.error.toStdString();
                EXPECT_TRUE(run.messages.isEmpty());
                EXPECT_EQ(run.visited.size(), 2u);
            }
        }
    }
}

TEST(Guard, CallsStillRunningWhenTheWalkEndsAreAborted) {
    // Answers false, so PDV 1 blocks as soon as its answer arrives.
    SimulatorProcess simulator({"--status", "false", "--port", "0"});
    QTcpServer silent;  // takes the request and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    Installation shop;
    shop.company(1);
    shop.company(2);
    shop.pdv(1, 1, 1, "OFFLINE", 1, endpointOf(simulator));
    shop.coupon(1, "2024-03-14 10:00:00");
    shop.pdv(2, 2, 1, "OFFLINE", 1, endpointAt(silent.serverPort()));
    shop.coupon(2, "2024-03-14 10:00:00");
    // The walk starts only once the call to the silent PDV is under way.
    const GuardRun run = shop.runGuard(0, pdv::kAllAtOnce, [&](int index) {
        // At step 1 the hook holds the walk until the silent server has taken the call for PDV 2,
        // so that call is in flight when the walk ends.
        if (index == 1) {
            uitest::processUntil([&] { return silent.hasPendingConnections(); });
        }
    });
    // PDV 1's false answer ends the walk while the call to PDV 2 is still waiting.
    EXPECT_TRUE(run.refused);
    EXPECT_EQ(run.messages, QStringList{serviceDownMessage("1", "1")});
    ASSERT_TRUE(silent.hasPendingConnections());
    QTcpSocket* connection = silent.nextPendingConnection();
    // The server's socket going unconnected shows the guard dropped the call rather than leaving
    // it running.
    EXPECT_TRUE(uitest::processUntil([&] {
        return connection->state() == QAbstractSocket::UnconnectedState;
    })) << "the call to the silent PDV still holds its connection";
}

// Calls in flight slide on: while the walk waits for a terminal that does not answer, the
// terminals behind it are asked as places free up, up to one that does not answer either.
TEST(Guard, ATerminalThatDoesNotAnswerHoldsOnlyItsOwnPlace) {
    // Terminals 2 to 6 answer true. With their pending coupons any of them would block, but the
    // walk is given up at terminal 1 first.
    SimulatorProcess simulator({"--status", "true", "--port", "0"});
    QTcpServer first;  // take the requests and never answer
    QTcpServer last;
    ASSERT_TRUE(first.listen(QHostAddress::LocalHost));
    ASSERT_TRUE(last.listen(QHostAddress::LocalHost));
    Installation shop;
    constexpr int kTerminals = 7;
    for (int n = 1; n <= kTerminals; ++n) {
        shop.company(n);
        // Terminals 1 and 7 go to the silent servers, the rest to the simulator.
        const Endpoint endpoint = n == 1            ? endpointAt(first.serverPort())
                                  : n == kTerminals ? endpointAt(last.serverPort())
                                                    : endpointOf(simulator);
        shop.pdv(n, n, n, "OFFLINE", 1, endpoint);
        shop.coupon(n, "2024-03-14 10:00:00");
    }
    bool lastAsked = false;
    // Two in flight; the user gives up at the first terminal once the last one was asked.
    const GuardRun run = shop.runGuard(
        0, 2,
        [&](int index) {
            if (index == 1) {
                // Terminal 1 holds one of the two places. The other slides through terminals 2 to
                // 6 until terminal 7 takes it, and processUntil reports whether that happened.
                lastAsked = uitest::processUntil([&] { return last.hasPendingConnections(); });
            }
        },
        1);
    EXPECT_TRUE(lastAsked) << "the terminals behind a silent one waited for it";
    EXPECT_TRUE(first.hasPendingConnections());
    EXPECT_TRUE(run.refused);
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join('|').toStdString();
}

}  // namespace
}  // namespace pdvtest
