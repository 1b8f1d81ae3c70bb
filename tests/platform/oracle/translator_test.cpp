// Golden tests of the translator: Oracle in, SQLite and PostgreSQL out.
#include <gtest/gtest.h>

#include "platform/oracle/error.h"
#include "platform/oracle/translator.h"

namespace {

using oracle::Target;
using oracle::Translator;

// One golden case: the name becomes the gtest suffix, so it must be a valid identifier. It holds
// the Oracle input and the exact single statement expected for each target, including stray spaces
// left where FROM DUAL or a clause was removed.
struct Golden {
    const char* name;
    const char* oracle;
    const char* sqlite;
    const char* postgresql;
};

// Each instantiated Golden becomes one parameterised test run.
class TranslatorGolden : public ::testing::TestWithParam<Golden> {};

// Qualified package names the translator recognises. A three-part name whose first two parts match
// one of these becomes a function call, quoted as one name on SQLite and joined with "__" on the
// server. Other three-part names stay as written, as UnknownThreePartNameKept shows.
const std::set<std::string> kPackages{"NORVA.PKG_NORVA", "NORVA.PKG_ERRO",
                                      "NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL"};

// Translates the same Oracle text once per target with translateUncached, so caching plays no
// part. Each golden input must yield exactly one statement and no block flag.
TEST_P(TranslatorGolden, TranslatesToExpectedText) {
    const auto& golden = GetParam();
    for (const auto& [target, expected] : {std::pair{Target::Sqlite, golden.sqlite},
                                           std::pair{Target::Postgresql, golden.postgresql}}) {
        const oracle::Translation out =
            Translator(kPackages, target).translateUncached(golden.oracle);
        ASSERT_EQ(out.statements.size(), 1u);
        EXPECT_FALSE(out.block);
        EXPECT_EQ(out.statements[0], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, TranslatorGolden,
    ::testing::Values(
        Golden{"Dual", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT :ORA$SYSDATE \"Data\"  ",
               "SELECT DATE_TRUNC('second', STATEMENT_TIMESTAMP())::TIMESTAMP::ORACLE.DATE "
               "\"Data\"  "},
        Golden{"DualBeforeWhere", "select 1 x from dual where 1 = 0", "SELECT 1 X   WHERE 1 = 0",
               "SELECT 1 X   WHERE 1 = 0"},
        Golden{"DualWithAlias", "select d.dummy from dual d", "SELECT D.DUMMY FROM DUAL D",
               "SELECT D.DUMMY FROM DUAL D"},
        Golden{"DualColumnKeepsTheTable", "SELECT DUMMY FROM DUAL", "SELECT DUMMY FROM DUAL",
               "SELECT DUMMY FROM DUAL"},
        Golden{"SequenceNextval",
               "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL",
               "SELECT ORA_NEXTVAL('NORVA_PDV', 'SQ_FORMA_PAGAMENTO') SEQUENCIAL  ",
               "SELECT NEXTVAL('NORVA_PDV.SQ_FORMA_PAGAMENTO') SEQUENCIAL  "},
        Golden{"PackageWithoutParentheses", "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual",
               "SELECT \"NORVA.PKG_NORVA.GET_EMPRESA\"() EMPRESA  ",
               "SELECT NORVA.PKG_NORVA__GET_EMPRESA() EMPRESA  "},
        Golden{"PackageWithArgument", "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual",
               "SELECT \"NORVA.PKG_ERRO.MENSAGEM_ERRO\"(:1) MENSAGEM  ",
               "SELECT NORVA.PKG_ERRO__MENSAGEM_ERRO($1) MENSAGEM  "},
        Golden{"PackageInsideNvl",
               "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL",
               "SELECT NVL(\"NORVA.PKG_NORVA.GET_NO_INSERT\"(),0) NO_INSERT  ",
               "SELECT COALESCE(NORVA.PKG_NORVA__GET_NO_INSERT(), 0::NUMERIC) NO_INSERT  "},
        Golden{"UnknownThreePartNameKept", "select a.b.c from t", "SELECT A.B.C FROM T",
               "SELECT A.B.C FROM T"},
        Golden{"ParametersUpperCase", "where x = decode(:pSeq, 1, x, :pSeq) and y = :1",
               "WHERE X = DECODE(:PSEQ, 1, X, :PSEQ) AND Y = :1",
               "WHERE X = CASE WHEN ($1) IS NOT DISTINCT FROM (1::NUMERIC) THEN X ELSE $1 END AND "
               "Y = $2"},
        Golden{"OptionalFilter", "where p.seq = decode(:pSeq, 0, p.seq, :pSeq) and y = 1",
               "WHERE (P.SEQ = DECODE(:PSEQ, 0, NULL, :PSEQ) OR UNLIKELY(P.SEQ >= DECODE(:PSEQ, 0, "
               "-9e999, NULL)) OR UNLIKELY(P.SEQ >= DECODE(:PSEQ, 0, '', NULL))) AND Y = 1",
               "WHERE (P.SEQ = $1 OR ($1 = 0::NUMERIC AND P.SEQ IS NOT NULL)) AND Y = 1"},
        Golden{"OptionalFilterOnlyWhenBothSidesMatch",
               "where x = decode(:p, 0, y, :p) and x = decode(:p, 0, x, :q) and x + 1 = decode(:p, "
               "0, x, :p) and x = decode(:p, 0, x, :p) + 1",
               "WHERE X = DECODE(:P, 0, Y, :P) AND X = DECODE(:P, 0, X, :Q) AND X + 1 = DECODE(:P, "
               "0, X, :P) AND X = DECODE(:P, 0, X, :P) + 1",
               "WHERE X = CASE WHEN ($1) IS NOT DISTINCT FROM (0::NUMERIC) THEN Y ELSE $1 END AND "
               "X = CASE WHEN ($1) IS NOT DISTINCT FROM (0::NUMERIC) THEN X ELSE $2 END AND X + 1 "
               "= CASE WHEN ($1) IS NOT DISTINCT FROM (0::NUMERIC) THEN X ELSE $1 END AND X = CASE "
               "WHEN ($1) IS NOT DISTINCT FROM (0::NUMERIC) THEN X ELSE $1 END + 1"},
        Golden{"EmptyStringIsNull", "select '' a, 'x' b from t where c = ''",
               "SELECT NULL A, 'x' B FROM T WHERE C = NULL",
               "SELECT NULL A, 'x' B FROM T WHERE C = NULL"},
        Golden{"LiteralsAndCommentsUntouched",
               "select 'NORVA.PKG_NORVA.GET_EMPRESA || sysdate' /* rownum (+) || */ \"Descrição\" "
               "from t",
               "SELECT 'NORVA.PKG_NORVA.GET_EMPRESA || sysdate' /* rownum (+) || */ \"Descrição\" "
               "FROM T",
               "SELECT 'NORVA.PKG_NORVA.GET_EMPRESA || sysdate' /* rownum (+) || */ \"Descrição\" "
               "FROM T"},
        Golden{"MarkerCommentsUntouched",
               "SELECT * FROM (\nselect * from t\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY "
               "*/\nORDER BY \"Código\"",
               "SELECT * FROM (\nSELECT * FROM T\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY "
               "*/\nORDER BY \"Código\"",
               "SELECT * FROM (\nSELECT * FROM T\n) ORA$VIEW1\n/* Clausula WHERE */\n/* Clausula "
               "ORDER BY */\nORDER BY \"Código\""},
        Golden{"Concatenation", "SELECT CODIGO || ' - ' || DESCRICAO FORMA_PAGAMENTO FROM V",
               "SELECT ORA_CONCAT(CODIGO, ' - ', DESCRICAO) FORMA_PAGAMENTO FROM V",
               "SELECT NULLIF(CONCAT(CODIGO, ' - ', DESCRICAO), '') FORMA_PAGAMENTO FROM V"},
        Golden{
            "ConcatenationOfCalls", "select upper(a.x) || nvl(b, 'z') || (c + 1) from t",
            "SELECT ORA_CONCAT(UPPER(A.X), NVL(B, 'z'), (C + 1)) FROM T",
            "SELECT NULLIF(CONCAT(UPPER(A.X), COALESCE(B, 'z'), (C + 1)), '') AS \"UPPER(A.X) || "
            "NVL(B, 'z') || (C + 1)\" FROM T"},
        Golden{
            "NestedConcatenation", "select f(a || b) || c from t",
            "SELECT ORA_CONCAT(F(ORA_CONCAT(A, B)), C) FROM T",
            "SELECT NULLIF(CONCAT(F(NULLIF(CONCAT(A, B), '')), C), '') AS \"f(a || b) || c\" FROM "
            "T"},
        Golden{"DeleteWithoutFrom", "DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
               "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
               "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"},
        // SQLite's write transaction holds the whole database; the server locks the row.
        Golden{"ForUpdate", "select a from t where k = :k for update",
               "SELECT A FROM T WHERE K = :K ", "SELECT A FROM T WHERE K = $1 FOR UPDATE"},
        Golden{"Minus", "select a from t minus select a from u",
               "SELECT A FROM T EXCEPT SELECT A FROM U", "SELECT A FROM T EXCEPT SELECT A FROM U"},
        Golden{"DecimalDivision", "select 7/2 x, a / (b*c) from t",
               "SELECT 7* 1.0 /2 X, A * 1.0 / (B*C) FROM T",
               "SELECT 7* 1.0 /2 X, A * 1.0 / (B*C) AS \"a / (b*c)\" FROM T"},
        // The server names only aliases, columns and "*" as Oracle does.
        Golden{
            "ExpressionNames",
            "select count(*), c.codigo, x - 1, max(y) m, case when a = 1 then 2 end, c.* from t c",
            "SELECT COUNT(*), C.CODIGO, X - 1, MAX(Y) M, CASE WHEN A = 1 THEN 2 END, C.* FROM T C",
            "SELECT COUNT(*) AS \"count(*)\", C.CODIGO, X - 1 AS \"x - 1\", MAX(Y) M, CASE WHEN A "
            "= 1 "
            "THEN 2 END AS \"case when a = 1 then 2 end\", C.* FROM T C"},
        Golden{"TrailingSemicolon", "select 1 from t;", "SELECT 1 FROM T",
               "SELECT 1 AS \"1\" FROM T"},
        Golden{"OuterJoins",
               "SELECT FP.*, EC.DESCRICAO FROM FP_T FP, EC_T EC, TB_T TB\n WHERE FP.ID = "
               "EC.ID(+)\n   AND FP.TB = TB.TB(+)\n ORDER BY FP.CODIGO",
               "SELECT FP.*, EC.DESCRICAO FROM FP_T FP LEFT JOIN EC_T EC ON FP.ID = EC.ID LEFT "
               "JOIN TB_T TB ON FP.TB = TB.TB\n ORDER BY FP.CODIGO",
               "SELECT FP.*, EC.DESCRICAO FROM FP_T FP LEFT JOIN EC_T EC ON FP.ID = EC.ID LEFT "
               "JOIN TB_T TB ON FP.TB = TB.TB\n ORDER BY FP.CODIGO"},
        Golden{"OuterJoinWithConstantAndPlainTerm",
               "select * from a, b where a.x = b.x (+) and b.k(+) = 'C' and a.y = 1",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X AND B.K = 'C'\n WHERE A.Y = 1",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X AND B.K = 'C'\n WHERE A.Y = 1"},
        Golden{"OuterJoinOrderedByNeeds",
               "select * from a, c, b where c.y(+) = b.y and b.x(+) = a.x",
               "SELECT A.*, C.*, B.* FROM A LEFT JOIN B ON B.X = A.X LEFT JOIN C ON C.Y = B.Y",
               "SELECT A.*, C.*, B.* FROM A LEFT JOIN B ON B.X = A.X LEFT JOIN C ON C.Y = B.Y"},
        Golden{"OuterJoinStarKeepsTheWrittenOrder",
               "select distinct * from s.b, a \"x\" where \"x\".k = b.k(+)",
               "SELECT DISTINCT B.*, \"x\".* FROM A \"x\" LEFT JOIN S.B ON \"x\".K = B.K",
               "SELECT DISTINCT B.*, \"x\".* FROM A \"x\" LEFT JOIN S.B ON \"x\".K = B.K"},
        Golden{"OuterJoinStarUntouchedInWrittenOrder", "select * from a, b where a.x = b.x(+)",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X"},
        Golden{"OuterJoinInNestedBlock",
               "select * from (select a.x, b.y from s.a a, s.b b where a.x = b.x(+)) v",
               "SELECT * FROM (SELECT A.X, B.Y FROM S.A A LEFT JOIN S.B B ON A.X = B.X) V",
               "SELECT * FROM (SELECT A.X, B.Y FROM S.A A LEFT JOIN S.B B ON A.X = B.X) V"},
        Golden{"RownumEquals", "select * from t where rownum = 1", "SELECT * FROM T  LIMIT 1 ",
               "SELECT * FROM T  LIMIT 1 "},
        Golden{"RownumWithOtherTerms", "select * from t where a = 1 and rownum <= :N and b = 2",
               "SELECT * FROM T WHERE A = 1 AND B = 2  LIMIT :N ",
               "SELECT * FROM T WHERE A = 1 AND B = 2  LIMIT $1 "},
        Golden{"RownumLessThan", "select * from t where rownum < 5",
               "SELECT * FROM T  LIMIT (5 - 1) ", "SELECT * FROM T  LIMIT (5 - 1) "},
        Golden{"RownumGoesInsideOrderedView",
               "select q.* from (select a from t order by a desc) q where rownum = 1",
               "SELECT Q.* FROM (SELECT A FROM T ORDER BY A DESC LIMIT 1 ) Q  LIMIT 1 ",
               "SELECT Q.* FROM (SELECT A FROM T ORDER BY A DESC LIMIT 1 ) Q  LIMIT 1 "},
        Golden{"NextvalOncePerRow",
               "SELECT NORVA_PDV.SQ.NEXTVAL A, NORVA_PDV.SQ.NEXTVAL B FROM DUAL UNION ALL SELECT "
               "NORVA_PDV.SQ.NEXTVAL, 0 FROM DUAL",
               "SELECT ORA_NEXTVAL('NORVA_PDV', 'SQ') A, ORA_CURRVAL('NORVA_PDV', 'SQ') B   UNION "
               "ALL SELECT ORA_NEXTVAL('NORVA_PDV', 'SQ'), 0  ",
               "SELECT NEXTVAL('NORVA_PDV.SQ') A, CURRVAL('NORVA_PDV.SQ') B   UNION ALL SELECT "
               "NEXTVAL('NORVA_PDV.SQ'), 0  "},
        Golden{"NextvalOncePerInsertedRow",
               "insert into t (a, b) values (norva_pdv.sq.nextval, norva_pdv.sq.nextval)",
               "INSERT INTO T (A, B) VALUES (ORA_NEXTVAL('NORVA_PDV', 'SQ'), "
               "ORA_CURRVAL('NORVA_PDV', 'SQ'))",
               "INSERT INTO T (A, B) VALUES (NEXTVAL('NORVA_PDV.SQ'), CURRVAL('NORVA_PDV.SQ'))"},
        Golden{"TextFunctionsAndLike",
               "select substr(nome, 2, :n) a, rpad(x, 5) b, to_date(:d, 'DD/MM/YYYY') c from t "
               "where codigo like '%' || :p || '%' and nome not like 'a\\%' escape '\\'",
               "SELECT SUBSTR(NOME, 2, :N) A, RPAD(X, 5) B, TO_DATE(:D, 'DD/MM/YYYY') C FROM T "
               "WHERE CODIGO LIKE ORA_CONCAT('%', :P, '%') AND NOME NOT LIKE 'a\\%' ESCAPE '\\'",
               "SELECT NULLIF(ORACLE.SUBSTR((NOME)::TEXT, TRUNC((2)::NUMERIC)::INTEGER, "
               "TRUNC(($1)::NUMERIC)::INTEGER), '') A, NULLIF(RPAD((X)::TEXT, "
               "TRUNC((CASE WHEN (5)::NUMERIC > 4000 THEN 4000 ELSE (5)::NUMERIC END)::NUMERIC)"
               "::INTEGER), '') B, "
               "ORACLE.TO_DATE(($2)::TEXT, ('DD/MM/YYYY')::TEXT) C FROM T WHERE (CODIGO)::TEXT "
               "LIKE NULLIF(CONCAT('%', $3::TEXT, '%'), '') ESCAPE '' AND (NOME)::TEXT NOT LIKE "
               "'a\\%' ESCAPE '\\'"},
        Golden{"QuotedUpperCaseNamesAreTheUnquotedOnes",
               "select 1 \"QTDE\", \"Código\" from t order by \"CODIGO_FORMA_PAGAMENTO\"",
               "SELECT 1 \"QTDE\", \"Código\" FROM T ORDER BY \"CODIGO_FORMA_PAGAMENTO\"",
               "SELECT 1 \"qtde\", \"Código\" FROM T ORDER BY \"codigo_forma_pagamento\""},
        Golden{"InlineViewsGetANameOnTheServer",
               "select * from a, (select 1 n from dual), (select 2 m from dual) b where :p + 1 = 2",
               "SELECT * FROM A, (SELECT 1 N  ), (SELECT 2 M  ) B WHERE :P + 1 = 2",
               "SELECT * FROM A, (SELECT 1 N  ) ORA$VIEW1, (SELECT 2 M  ) B WHERE $1 + 1::NUMERIC "
               "= 2"},
        Golden{"SubqueryAfterACommaOutsideFrom",
               "insert into t (a, b) values (1, (select max(x) from u))",
               "INSERT INTO T (A, B) VALUES (1, (SELECT MAX(X) FROM U))",
               "INSERT INTO T (A, B) VALUES (1, (SELECT MAX(X) FROM U))"}),
    [](const ::testing::TestParamInfo<Golden>& info) { return info.param.name; });

// The default target is SQLite. The block is split into its two statements and flagged as a block.
// The bare package procedure becomes a SELECT of the quoted call, and DELETE without FROM gains
// it.
TEST(Translator, AnonymousBlockSplitsIntoStatements) {
    const char* block =
        "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
    const auto sqlite = Translator(kPackages).translateUncached(block);
    EXPECT_TRUE(sqlite.block);
    EXPECT_EQ(sqlite.statements,
              (std::vector<std::string>{
                  "SELECT \"NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA\"()",
                  "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"}));
    // SQLite statements bind by name, so no per-statement placeholder list is produced for this
    // target.
    EXPECT_TRUE(sqlite.parameters.empty()) << "SQLite binds by name";
    // On the server a procedure is CALLed.
    const auto server = Translator(kPackages, Target::Postgresql).translateUncached(block);
    EXPECT_TRUE(server.block);
    EXPECT_EQ(server.statements,
              (std::vector<std::string>{
                  "CALL NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()",
                  "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"}));
}

// Each statement numbers its own placeholders; a name used twice is one placeholder.
TEST(Translator, ServerPlaceholdersAreNumberedPerStatement) {
    // :b and :B are one placeholder ($1 each time), and :Sysdate is an ordinary bind name here,
    // not the clock. NULL; produces no statement, so the block yields two. Numbering restarts in
    // the DELETE, where :a becomes $1 again.
    const auto out = Translator(kPackages, Target::Postgresql)
                         .translateUncached(
                             "BEGIN UPDATE T SET A = :b, C = :Sysdate WHERE D = :a OR E = :B;"
                             " DELETE T WHERE X = :a AND Y = :1; NULL; END;");
    EXPECT_EQ(out.statements,
              (std::vector<std::string>{"UPDATE T SET A = $1, C = $2 WHERE D = $3 OR E = $1",
                                        "DELETE FROM T WHERE X = $1 AND Y = $2"}));
    // For each statement, the bind names in $ order, upper-cased with their colon, so a caller can
    // map $n back to a named value.
    EXPECT_EQ(out.parameters,
              (std::vector<std::vector<std::string>>{{":B", ":SYSDATE", ":A"}, {":A", ":1"}}));
    // A lone SELECT still yields one parameter list, and it is empty because the server reads
    // SYSDATE from its own clock.
    const auto clock =
        Translator(kPackages, Target::Postgresql).translateUncached("SELECT SYSDATE FROM DUAL");
    EXPECT_EQ(clock.parameters, std::vector<std::vector<std::string>>{{}})
        << "the server reads its own clock";
}

// Each input must throw TranslationError, and the message only has to contain the fragment. The
// inputs are: unclosed literals, quoted names and comments; an unknown character; a (+) term
// inside OR or on an unqualified column; (+) marks outside the WHERE clause, including after a
// semicolon, in a UNION branch or in the select list; ROWNUM with >; ROWNUM beside ORDER BY at the
// same level; and a block with no END.
TEST(Translator, FailuresNameTheProblem) {
    Translator translator(kPackages);
    const std::pair<const char*, const char*> cases[] = {
        {"select 'open", "unclosed string literal"},
        {"select \"open from t", "unclosed quoted identifier"},
        {"select 1 /* open", "unclosed comment"},
        {"select ? from t", "unexpected character"},
        {"select * from a, b where a.x = b.x(+) or a.y = 1", "OR"},
        {"select * from a, b where x(+) = 1", "T.COLUMN(+)"},
        // Left behind, a mark outside the WHERE clause used to loop forever.
        {"SELECT 1 FROM T WHERE 1 ORDER BY T.X(+)", "T.X(+) stands outside the WHERE clause"},
        {"select t.x from t where 1 group by t.x(+)", "T.X(+) stands outside"},
        {"select t.x from t where 1 group by t.x having t.x(+) > 1", "T.X(+) stands outside"},
        {"select t.x from t where 1 connect by t.x(+) = 1", "T.X(+) stands outside"},
        {"select 1 from t where 1; t.x(+)", "T.X(+) stands outside"},
        {"select 1 from t where 1 union select u.y(+) from u", "U.Y(+) stands outside"},
        {"select a.x(+) from a, b where a.x = b.x", "A.X(+) stands outside"},
        {"select * from t where rownum > 2", "ROWNUM"},
        {"select * from t where rownum <= 2 order by a", "ORDER BY"},
        {"BEGIN x.y.z; ", "END"},
    };
    // A translation that succeeds adds a failure and the loop goes on to the next case. Any
    // exception other than TranslationError escapes and fails the test.
    for (const auto& [sql, fragment] : cases) {
        try {
            (void)translator.translateUncached(sql);
            ADD_FAILURE() << "no error for: " << sql;
        } catch (const oracle::TranslationError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
                << sql << " -> " << e.what();
        }
    }
}

// translate caches by text: a const char* and a std::string with equal content return the very
// same object, compared by pointer. The cached text still shows the SQLite SYSDATE placeholder.
TEST(Translator, CacheReturnsTheSameTranslation) {
    Translator translator(kPackages);
    const auto first = translator.translate("select sysdate from dual");
    const auto second = translator.translate(std::string("select sysdate from dual"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->statements.front(), "SELECT :ORA$SYSDATE  ");
}

}  // namespace
