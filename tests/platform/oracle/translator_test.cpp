// Golden tests of the translator: Oracle in, SQLite out.
#include <gtest/gtest.h>

#include "platform/oracle/error.h"
#include "platform/oracle/translator.h"

namespace {

using oracle::Translator;

struct Golden {
    const char* name;
    const char* oracle;
    const char* sqlite;
};

class TranslatorGolden : public ::testing::TestWithParam<Golden> {};

const std::set<std::string> kPackages{"NORVA.PKG_NORVA", "NORVA.PKG_ERRO",
                                      "NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL"};

TEST_P(TranslatorGolden, TranslatesToExpectedText) {
    Translator translator(kPackages);
    const auto& golden = GetParam();
    const oracle::Translation out = translator.translateUncached(golden.oracle);
    ASSERT_EQ(out.statements.size(), 1u);
    EXPECT_FALSE(out.block);
    EXPECT_EQ(out.statements[0], golden.sqlite);
}

INSTANTIATE_TEST_SUITE_P(
    Constructs, TranslatorGolden,
    ::testing::Values(
        Golden{"Dual", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT :ORA$SYSDATE \"Data\"  "},
        Golden{"DualBeforeWhere", "select 1 x from dual where 1 = 0", "SELECT 1 X   WHERE 1 = 0"},
        Golden{"DualWithAlias", "select d.dummy from dual d", "SELECT D.DUMMY FROM DUAL D"},
        Golden{"DualColumnKeepsTheTable", "SELECT DUMMY FROM DUAL", "SELECT DUMMY FROM DUAL"},
        Golden{"SequenceNextval",
               "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL",
               "SELECT ORA_NEXTVAL('NORVA_PDV', 'SQ_FORMA_PAGAMENTO') SEQUENCIAL  "},
        Golden{"PackageWithoutParentheses", "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual",
               "SELECT \"NORVA.PKG_NORVA.GET_EMPRESA\"() EMPRESA  "},
        Golden{"PackageWithArgument", "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual",
               "SELECT \"NORVA.PKG_ERRO.MENSAGEM_ERRO\"(:1) MENSAGEM  "},
        Golden{"PackageInsideNvl",
               "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT from DUAL",
               "SELECT NVL(\"NORVA.PKG_NORVA.GET_NO_INSERT\"(),0) NO_INSERT  "},
        Golden{"UnknownThreePartNameKept", "select a.b.c from t", "SELECT A.B.C FROM T"},
        Golden{"ParametersUpperCase", "where x = decode(:pSeq, 1, x, :pSeq) and y = :1",
               "WHERE X = DECODE(:PSEQ, 1, X, :PSEQ) AND Y = :1"},
        Golden{"OptionalFilter", "where p.seq = decode(:pSeq, 0, p.seq, :pSeq) and y = 1",
               "WHERE (P.SEQ = DECODE(:PSEQ, 0, NULL, :PSEQ) OR UNLIKELY(P.SEQ >= DECODE(:PSEQ, "
               "0, -9e999, NULL)) OR UNLIKELY(P.SEQ >= DECODE(:PSEQ, 0, '', NULL))) AND Y = 1"},
        Golden{"OptionalFilterOnlyWhenBothSidesMatch",
               "where x = decode(:p, 0, y, :p) and x = decode(:p, 0, x, :q) and x + 1 = "
               "decode(:p, 0, x, :p) and x = decode(:p, 0, x, :p) + 1",
               "WHERE X = DECODE(:P, 0, Y, :P) AND X = DECODE(:P, 0, X, :Q) AND X + 1 = "
               "DECODE(:P, 0, X, :P) AND X = DECODE(:P, 0, X, :P) + 1"},
        Golden{"EmptyStringIsNull", "select '' a, 'x' b from t where c = ''",
               "SELECT NULL A, 'x' B FROM T WHERE C = NULL"},
        Golden{"LiteralsAndCommentsUntouched",
               "select 'NORVA.PKG_NORVA.GET_EMPRESA || sysdate' /* rownum (+) || */ \"Descrição\" "
               "from t",
               "SELECT 'NORVA.PKG_NORVA.GET_EMPRESA || sysdate' /* rownum (+) || */ \"Descrição\" "
               "FROM T"},
        Golden{"MarkerCommentsUntouched",
               "SELECT * FROM (\nselect * from t\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY "
               "*/\nORDER BY \"Código\"",
               "SELECT * FROM (\nSELECT * FROM T\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY "
               "*/\nORDER BY \"Código\""},
        Golden{"Concatenation", "SELECT CODIGO || ' - ' || DESCRICAO FORMA_PAGAMENTO FROM V",
               "SELECT ORA_CONCAT(CODIGO, ' - ', DESCRICAO) FORMA_PAGAMENTO FROM V"},
        Golden{"ConcatenationOfCalls", "select upper(a.x) || nvl(b, 'z') || (c + 1) from t",
               "SELECT ORA_CONCAT(UPPER(A.X), NVL(B, 'z'), (C + 1)) FROM T"},
        Golden{"NestedConcatenation", "select f(a || b) || c from t",
               "SELECT ORA_CONCAT(F(ORA_CONCAT(A, B)), C) FROM T"},
        Golden{"DeleteWithoutFrom", "DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
               "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"},
        Golden{"Minus", "select a from t minus select a from u",
               "SELECT A FROM T EXCEPT SELECT A FROM U"},
        Golden{"DecimalDivision", "select 7/2 x, a / (b*c) from t",
               "SELECT 7* 1.0 /2 X, A * 1.0 / (B*C) FROM T"},
        Golden{"TrailingSemicolon", "select 1 from t;", "SELECT 1 FROM T"},
        Golden{"OuterJoins",
               "SELECT FP.*, EC.DESCRICAO FROM FP_T FP, EC_T EC, TB_T TB\n"
               " WHERE FP.ID = EC.ID(+)\n   AND FP.TB = TB.TB(+)\n ORDER BY FP.CODIGO",
               "SELECT FP.*, EC.DESCRICAO FROM FP_T FP LEFT JOIN EC_T EC ON FP.ID = EC.ID LEFT "
               "JOIN TB_T TB ON FP.TB = TB.TB\n ORDER BY FP.CODIGO"},
        Golden{"OuterJoinWithConstantAndPlainTerm",
               "select * from a, b where a.x = b.x (+) and b.k(+) = 'C' and a.y = 1",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X AND B.K = 'C'\n WHERE A.Y = 1"},
        Golden{"OuterJoinOrderedByNeeds",
               "select * from a, c, b where c.y(+) = b.y and b.x(+) = a.x",
               "SELECT A.*, C.*, B.* FROM A LEFT JOIN B ON B.X = A.X LEFT JOIN C ON C.Y = B.Y"},
        Golden{"OuterJoinStarKeepsTheWrittenOrder",
               "select distinct * from s.b, a \"x\" where \"x\".k = b.k(+)",
               "SELECT DISTINCT B.*, \"x\".* FROM A \"x\" LEFT JOIN S.B ON \"x\".K = B.K"},
        Golden{"OuterJoinStarUntouchedInWrittenOrder", "select * from a, b where a.x = b.x(+)",
               "SELECT * FROM A LEFT JOIN B ON A.X = B.X"},
        Golden{"OuterJoinInNestedBlock",
               "select * from (select a.x, b.y from s.a a, s.b b where a.x = b.x(+)) v",
               "SELECT * FROM (SELECT A.X, B.Y FROM S.A A LEFT JOIN S.B B ON A.X = B.X) V"},
        Golden{"RownumEquals", "select * from t where rownum = 1", "SELECT * FROM T  LIMIT 1 "},
        Golden{"RownumWithOtherTerms", "select * from t where a = 1 and rownum <= :N and b = 2",
               "SELECT * FROM T WHERE A = 1 AND B = 2  LIMIT :N "},
        Golden{"RownumLessThan", "select * from t where rownum < 5",
               "SELECT * FROM T  LIMIT (5 - 1) "},
        Golden{"RownumGoesInsideOrderedView",
               "select q.* from (select a from t order by a desc) q where rownum = 1",
               "SELECT Q.* FROM (SELECT A FROM T ORDER BY A DESC LIMIT 1 ) Q  LIMIT 1 "},
        Golden{"LineCommentKeepsItsLine",
               "select 1 from a, b where a.x = b.x(+) --comment\n and a.y = 2",
               "SELECT 1 FROM A LEFT JOIN B ON A.X = B.X --comment\n WHERE A.Y = 2"}),
    [](const ::testing::TestParamInfo<Golden>& info) { return info.param.name; });

TEST(Translator, AnonymousBlockSplitsIntoStatements) {
    Translator translator(kPackages);
    const auto out = translator.translateUncached(
        "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_TRUE(out.block);
    ASSERT_EQ(out.statements.size(), 2u);
    EXPECT_EQ(out.statements[0],
              "SELECT \"NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA\"()");
    EXPECT_EQ(out.statements[1], "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO");
}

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

TEST(Translator, CacheReturnsTheSameTranslation) {
    Translator translator(kPackages);
    const auto first = translator.translate("select sysdate from dual");
    const auto second = translator.translate(std::string("select sysdate from dual"));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->statements.front(), "SELECT :ORA$SYSDATE  ");
}

}  // namespace
