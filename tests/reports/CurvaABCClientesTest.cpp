#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnCurvaABCClientes.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using platform::Decimal;
using testsupport::dec;
namespace abc = reports::abc;
namespace wb = platform::workbook;

namespace curva_abc {

TEST(CurvaABCClientes, GroupsByCumulativeShare)
{
    struct Caso {
        const char* nome;
        int a, b, c;
        std::vector<const char*> valores;
        const char* grupos;
    } casos[] = {
        {"30_40_30_de_50_30_20", 30, 40, 30, {"50", "30", "20"}, "ABC"},
        {"30_40_30_de_40_40_20", 30, 40, 30, {"40", "40", "20"}, "ABC"},
        {"20_20_20_de_4x25_passa_de_C", 20, 20, 20, {"25", "25", "25", "25"}, "ABCD"},
        {"todos_zero_ficam_em_A", 30, 40, 30, {"0", "0", "0"}, "AAA"},
        {"no_limite_fica_a_letra_anterior", 50, 30, 20, {"50", "30", "20"}, "AAB"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Decimal> v;
        for (const char* x : c.valores)
            v.push_back(dec(x));
        const std::vector<QChar> g = abc::GruposABC(v, c.a, c.b, c.c);
        QString texto;
        for (QChar ch : g)
            texto += ch;
        EXPECT_EQ(texto, QLatin1String(c.grupos));
    }
}

TEST(CurvaABCClientes, MonthsAndPurchaseClass)
{
    struct Caso {
        int dias, meses;
        const char* classe;
    } casos[] = {{0, 0, "1"}, {30, 1, "1"}, {209, 6, "1"}, {210, 7, "2"}, {390, 13, "3"}, {570, 19, "+"}};
    const QDate final(2026, 12, 31);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        const int m = abc::MesesSemCompra(final.addDays(-c.dias), final);
        EXPECT_EQ(m, c.meses);
        EXPECT_EQ(abc::ClasseCompra(m), QLatin1String(c.classe));
    }
}

TEST(CurvaABCClientes, PercentagesAndFileNames)
{
    EXPECT_TRUE(abc::LePercentuaisABC(QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("30")).erro.isEmpty());
    EXPECT_FALSE(abc::LePercentuaisABC(QStringLiteral(""), QStringLiteral("40"), QStringLiteral("30")).erro.isEmpty());
    // A sum above 100 only leaves group D empty.
    EXPECT_TRUE(abc::LePercentuaisABC(QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("30")).erro.isEmpty());
    EXPECT_FALSE(abc::LePercentuaisABC(QStringLiteral("3x"), QStringLiteral("40"), QStringLiteral("30")).erro.isEmpty());

    QStringList usados;
    EXPECT_EQ(abc::NomeArquivoPlanilha(QStringLiteral("Curva ABC "), QStringLiteral("A/B"), 3, usados), QStringLiteral("Curva ABC A-B.xlsx"));
    // A second name giving the same file gets its id: no workbook replaces another.
    EXPECT_EQ(abc::NomeArquivoPlanilha(QStringLiteral("Curva ABC "), QStringLiteral("A\\B"), 7, usados),
              QStringLiteral("Curva ABC A-B (7).xlsx"));
    EXPECT_LE(abc::NomeArquivoPlanilha(QStringLiteral("Curva ABC "), QString(200, QLatin1Char('x')), 8, usados).size(), 80);
    const QString caminho = abc::CaminhoPlanilha(QStringLiteral("/prog"), QStringLiteral("Curva ABC"), QStringLiteral("../fora.xlsx"));
    EXPECT_TRUE(caminho.startsWith(QStringLiteral("/prog/Curva ABC/"))) << caminho.toStdString();
    EXPECT_FALSE(caminho.contains(QStringLiteral(".."))) << caminho.toStdString();
    EXPECT_EQ(abc::CorRGB(12835295), 0xDFD9C3);
    EXPECT_EQ(abc::CorRGB(262141), 0xFDFF03);
}

// Company 1 and 9; sellers 10 ANA and 11 BRUNO; nature 1 counts in the
// sales statistics, 2 does not; product 1 of type 501.
// Customer 20: 100 from ANA on 31/12/2026, 50 from BRUNO on 01/05/2026.
// Customer 21: 70 + 30 from ANA on 01/12/2026, 200 on 01/03/2026, and 500
// of 2025 in company 9. Customer 22: 10 from BRUNO on 01/02/2026.
// Customer 30: first purchase 01/06/2026 (three commissioned people);
// customer 31: last purchase 31/05/2026; customer 32 only a sale of a
// nature outside the statistics.
class CurvaABCBanco : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9, 'FILIAL', 'FILIAL', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (10, 'ANA', 'ANA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (11, 'BRUNO', 'BRUNO', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (20, 'C20', 'VINTE', 'VINTE', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (21, 'C21', 'VINTE E UM', 'VINTE E UM')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (22, 'C22', 'VINTE E DOIS', 'VINTE E DOIS')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR, ID_REPRESENTANTE, ID_COMISSIONADO3)"
            " values (30, 'C30', 'TRINTA', 'TRINTA', 10, 11, 10)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR) values (31, 'C31', 'TRINTA E UM', 'TRINTA E UM', 11)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (32, 'C32', 'TRINTA E DOIS', 'TRINTA E DOIS')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (2, '2', 'REMESSA', 2, 'N')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 1)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 2)",
            "insert into TAB_TIPO_PRODUTO (ID_TP_PRODUTO, NM_TP_PRODUTO) values (501, 'REVENDA')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PRODUTO) values (1, 'P1', 'PARAFUSO', 'UN', 501)",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL, ST_CONTATO_COMERCIAL, NM_E_MAIL)"
            " values (901, 21, 'A', '1111', 'S', 'S', 'a@x.com')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL, ST_CONTATO_COMERCIAL, NM_E_MAIL)"
            " values (902, 21, 'B', '2222', 'S', 'S', 'b@x.com')",
        };
        int item = 1;
        const auto doc = [&](int id, int empresa, int cliente, int vendedor, const char* data, const char* valor, int natureza = 1) {
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, ID_VENDEDOR, ST_DEVOLVIDO, ID_TP_MOV_ESTOQUE)"
                                  " values (%1, %2, %6, %3, 3, '%4', %1, '1', %5, %7, 'N', 2)")
                       .arg(id)
                       .arg(empresa)
                       .arg(cliente)
                       .arg(QLatin1String(data), QLatin1String(valor))
                       .arg(natureza)
                       .arg(vendedor);
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
                                  " VL_UNITARIO, VL_TOTAL_AJUSTADO) values (%1, %2, 1, 'PARAFUSO', 0, 1, %3, %3)")
                       .arg(item++)
                       .arg(id)
                       .arg(QLatin1String(valor));
        };
        doc(100, 1, 20, 10, "2026-12-31", "100");
        doc(101, 1, 20, 11, "2026-05-01", "50");
        doc(102, 1, 21, 10, "2026-12-01", "70");
        doc(103, 1, 21, 10, "2026-12-01", "30");
        doc(104, 1, 21, 10, "2026-03-01", "200");
        doc(105, 9, 21, 10, "2025-06-01", "500");
        doc(106, 1, 22, 11, "2026-02-01", "10");
        doc(107, 1, 30, 10, "2026-06-01", "40");
        doc(108, 1, 30, 10, "2026-08-01", "60");
        doc(109, 1, 31, 11, "2026-05-31", "25");
        doc(110, 1, 32, 11, "2026-07-01", "99", 2);
        sql << QStringLiteral("update CAD_PESSOA set ST_SELECIONADO = iif(ID_PESSOA in (20, 21, 22), 'S', 'N')")
            << QStringLiteral("update CAD_PRODUTO set ID_TP_PRODUTO = 501 where ID_TP_PRODUTO is null");
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static QString valor(const QString& sql) { return platform::db::scalarOr<QString>(tr(), sql, {}, QString()).trimmed(); }
    static abc::FiltroCurvaABC filtroAno()
    {
        abc::FiltroCurvaABC f;
        f.inicial = QDate(2026, 1, 1);
        f.final = QDate(2026, 12, 31);
        f.tiposProduto = {501};
        f.apenasSelecionados = true;  // 20, 21 and 22
        f.usuario.codusuario = 1;
        return f;
    }
    struct LinhaCliente {
        int planilha, cliente, ranking;
        QString grupo, classe;
        Decimal venda, ultima;
        QDate data;
        int meses;
    };
    static std::vector<LinhaCliente> clientes(platform::db::Transaction& t)
    {
        std::vector<LinhaCliente> v;
        for (platform::db::Rows r = platform::db::open(
                 t, QStringLiteral("select id_abc_planilha, id_cliente, no_ranking, cd_grupo_abc, cd_classe_compra, vl_venda,"
                                   " vl_ultima_compra, dt_ultima_compra, qt_meses_sem_compra from tmp_abc_cliente"
                                   " order by id_abc_planilha, no_ranking, id_cliente"));
             !r.eof(); r.next())
            v.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asInteger(), r[3].asString().trimmed(), r[4].asString().trimmed(),
                         r[5].asDecimal(), r[6].asDecimal(), r[7].asDate(), r[8].asInteger()});
        return v;
    }
};

TEST_F(CurvaABCBanco, GeneralCurveRanksClassesAndLastPurchase)
{
    struct Caso {
        const char* nome;
        std::optional<int> empresa;
        const char* classe21;  // 21 bought in 2025 only in company 9
    } casos[] = {{"sem_empresa", std::nullopt, "1"}, {"empresa_1", 1, "N"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abc::FiltroCurvaABC f = filtroAno();
        f.empresa = c.empresa;
        ASSERT_EQ(abc::ProcessaCurvaABC(tr(), f), 1);
        const std::vector<LinhaCliente> v = clientes(tr());
        ASSERT_EQ(v.size(), 3u);
        // 300, 150, 10 of 460: limits 138, 322, 460.
        EXPECT_EQ(v[0].cliente, 21);
        EXPECT_EQ(v[0].grupo, QStringLiteral("A"));
        EXPECT_EQ(v[0].classe, QLatin1String(c.classe21));
        EXPECT_EQ(v[0].venda, dec("300"));
        // Two documents on the last date sum.
        EXPECT_EQ(v[0].data, QDate(2026, 12, 1));
        EXPECT_EQ(v[0].ultima, dec("100"));
        EXPECT_EQ(v[0].meses, 1);
        EXPECT_EQ(v[1].cliente, 20);
        EXPECT_EQ(v[1].grupo, QStringLiteral("B"));
        EXPECT_EQ(v[1].classe, QStringLiteral("N"));
        EXPECT_EQ(v[2].cliente, 22);
        EXPECT_EQ(v[2].grupo, QStringLiteral("C"));
        EXPECT_EQ(v[2].ranking, 3);
    }
    // The first principal phone by key; no product row without a customer row.
    EXPECT_EQ(valor(QStringLiteral("select no_fone from tmp_abc_cliente where id_cliente = 21")), QStringLiteral("1111"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from tmp_abc_produto")), QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("select nm_arquivo from tmp_abc_planilha")), QStringLiteral("Curva ABC Geral.xlsx"));
}

// The curve's class "N" looks at any earlier document of a sales nature
// that was not returned, whatever its situation: a document cancelled before
// the period makes its customer old for the curve, while the new-customers
// list counts only the issued ones.
TEST_F(CurvaABCBanco, NewClassCountsAnyEarlierDocumentWhateverItsSituation)
{
    testsupport::execute({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                          " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, ID_VENDEDOR, ST_DEVOLVIDO, ID_TP_MOV_ESTOQUE)"
                          " values (120, 1, 1, 22, 4, '2025-03-01', 120, '1', 80, 11, 'N', 2)"});
    tr().commit();
    ASSERT_EQ(abc::ProcessaCurvaABC(tr(), filtroAno()), 1);
    std::set<int> curva;
    for (const LinhaCliente& l : clientes(tr()))
        if (l.classe == QLatin1String("N"))
            curva.insert(l.cliente);
    abc::FiltroClientes f;
    f.inicial = QDate(2026, 1, 1);
    f.final = QDate(2026, 12, 31);
    f.usuario.codusuario = 1;
    ASSERT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::Novos, f), std::optional<int>(1));
    std::set<int> lista;
    for (const LinhaCliente& l : clientes(tr()))
        if (l.cliente >= 20 && l.cliente <= 22)  // the curve's customers
            lista.insert(l.cliente);
    testsupport::execute({"delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 120"});
    tr().commit();
    EXPECT_EQ(curva, (std::set<int>{20}));
    EXPECT_EQ(lista, (std::set<int>{20, 22}));
}

TEST_F(CurvaABCBanco, PerSellerACustomerIsInBothWorkbooks)
{
    abc::FiltroCurvaABC f = filtroAno();
    f.opcao = abc::OpcaoEmissao::Representante;
    ASSERT_EQ(abc::ProcessaCurvaABC(tr(), f), 2);
    const std::vector<abc::PlanilhaABC> p = abc::LePlanilhasABC(tr());
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].arquivo, QStringLiteral("Curva ABC ANA.xlsx"));
    EXPECT_EQ(p[1].arquivo, QStringLiteral("Curva ABC BRUNO.xlsx"));
    std::vector<std::tuple<int, int, int>> esperado{{p[0].id, 21, 1}, {p[0].id, 20, 2}, {p[1].id, 20, 1}, {p[1].id, 22, 2}};
    std::vector<std::tuple<int, int, int>> obtido;
    for (const LinhaCliente& l : clientes(tr()))
        obtido.emplace_back(l.planilha, l.cliente, l.ranking);
    EXPECT_EQ(obtido, esperado);
}

TEST_F(CurvaABCBanco, NoSaleAndDimensionChecks)
{
    abc::FiltroCurvaABC f = filtroAno();
    f.inicial = f.final = QDate(2020, 1, 1);
    EXPECT_EQ(abc::ProcessaCurvaABC(tr(), f), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from tmp_abc_cliente")), QStringLiteral("0"));
    f = filtroAno();
    f.dimensoes.cidade = true;
    EXPECT_TRUE(abc::VerificaDimensoesABC(tr(), f).contains(QStringLiteral("Cidade do Cliente")));
    f.dimensoes = {};
    f.dimensoes.tipoProduto = true;
    EXPECT_TRUE(abc::VerificaDimensoesABC(tr(), f).isEmpty());
}

TEST_F(CurvaABCBanco, WorkbookLayoutRowsFillsAndShares)
{
    abc::FiltroCurvaABC f = filtroAno();
    ASSERT_EQ(abc::ProcessaCurvaABC(tr(), f), 1);
    abc::LayoutABC l;
    l.colunas.classe = true;
    l.colunas.qtde = true;
    l.colunas.precoMedio = true;
    l.inicial = f.inicial;
    l.final = f.final;
    const abc::PlanilhaABC p = abc::LePlanilhasABC(tr()).at(0);
    const wb::SheetPlan s = abc::MontaPlanilhaCurvaABC(tr(), p, l);
    const auto texto = [&s](int r, int c) { return s.at(r, c) ? s.at(r, c)->text : QStringLiteral("<vazio>"); };
    const auto numero = [&s](int r, int c) { return s.at(r, c) ? s.at(r, c)->number : Decimal(-1); };
    EXPECT_EQ(texto(1, 2), QStringLiteral("Curva ABC de Clientes"));
    EXPECT_EQ(texto(2, 2), QStringLiteral("Periodo de 01/01/2026 a 31/12/2026"));
    EXPECT_EQ(texto(3, 2), QStringLiteral("Todos Clientes"));
    EXPECT_EQ(s.at(2, 2)->format.fillColor, 0xDFD9C3);
    // Group A: heading 5, titles 7, line L = 9, total L+2, summary L+4 .. L+14.
    EXPECT_EQ(texto(5, 2), QStringLiteral("CLIENTES DO GRUPO A"));
    EXPECT_EQ(texto(7, 1), QStringLiteral("Ranking"));
    EXPECT_EQ(texto(7, 3), QStringLiteral("Classe"));
    EXPECT_EQ(texto(7, 4), QStringLiteral("Valor da Venda"));
    EXPECT_EQ(texto(9, 2), QStringLiteral("VINTE E UM"));
    EXPECT_EQ(numero(9, 4), dec("300"));
    EXPECT_EQ(numero(9, 6), dec("100"));  // 300 over 3 units
    EXPECT_EQ(texto(11, 1), QStringLiteral("Total"));
    EXPECT_EQ(numero(11, 2), Decimal(1));
    EXPECT_EQ(texto(13, 2), QStringLiteral("RESUMO DO GRUPO A"));
    EXPECT_EQ(texto(15, 3), QStringLiteral("Qtde Clientes"));
    EXPECT_EQ(texto(17, 1), QStringLiteral("N"));
    EXPECT_EQ(texto(18, 2), QStringLiteral("0 a 6 Meses sem compra"));
    EXPECT_EQ(numero(18, 3), Decimal(1));
    EXPECT_EQ(numero(18, 4), Decimal(100));
    EXPECT_EQ(numero(18, 8), Decimal(100));
    EXPECT_EQ(numero(17, 8), Decimal(0));
    EXPECT_EQ(texto(21, 1), QStringLiteral("+"));
    EXPECT_EQ(texto(23, 2), QStringLiteral("Total"));
    EXPECT_EQ(numero(23, 7), dec("300"));
    // Group B at L+16; its customer is new: every written cell filled.
    EXPECT_EQ(texto(25, 2), QStringLiteral("CLIENTES DO GRUPO B"));
    EXPECT_EQ(texto(29, 2), QStringLiteral("VINTE"));
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(s.at(29, c)->format.fillColor, 0x8FB4E0) << c;
    EXPECT_EQ(s.at(9, 2)->format.fillColor, -1);
    EXPECT_EQ(s.at(29 + 8, 1)->text, QStringLiteral("N"));
    EXPECT_EQ(numero(29 + 8, 4), Decimal(100));
    // The share format keeps its "%" literal: no multiplication by 100.
    const QString formatoParticipacao = s.at(18, 4)->format.numberFormat;
    EXPECT_TRUE(formatoParticipacao.contains(QStringLiteral("\\%")) || formatoParticipacao.contains(QStringLiteral("\"%\"")))
        << formatoParticipacao.toStdString();

    // Read back by LibreOffice, the cells are the plan's.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("curva.xlsx"));
    {
        wb::Writer w(caminho);
        s.writeTo(w.addSheet());
        w.close();
    }
    QString erro;
    const std::vector<QStringList> csv = testsupport::leComLibreOffice(caminho, pasta.path(), false, &erro);
    ASSERT_FALSE(csv.empty()) << erro.toStdString();
    const auto cel = [&csv](int r, int c) { return r - 1 < int(csv.size()) && c - 1 < csv[r - 1].size() ? csv[r - 1][c - 1] : QString(); };
    EXPECT_EQ(cel(1, 2), QStringLiteral("Curva ABC de Clientes"));
    EXPECT_EQ(cel(9, 2), QStringLiteral("VINTE E UM"));
    EXPECT_EQ(cel(9, 4), QStringLiteral("300"));
    EXPECT_EQ(cel(18, 4), QStringLiteral("100"));
    EXPECT_EQ(cel(29, 2), QStringLiteral("VINTE"));
}

TEST_F(CurvaABCBanco, CustomersWhoDidNotBuyAndNewCustomers)
{
    abc::FiltroClientes f;
    f.inicial = QDate(2026, 6, 1);
    f.final = QDate(2026, 12, 31);
    f.usuario.codusuario = 1;
    // Last purchase on the initial date (30: 01/06 then 01/08) is not
    // listed; the day before (31) is; 22 bought in February.
    ASSERT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::SemCompra, f), std::optional<int>(1));
    std::vector<std::pair<int, int>> semCompra;
    for (const LinhaCliente& l : clientes(tr()))
        semCompra.emplace_back(l.cliente, l.meses);
    EXPECT_EQ(semCompra, (std::vector<std::pair<int, int>>{{22, 11}, {31, 7}}));

    // New: the first purchase on the initial date counts (30); 20 bought
    // before the period; the nature outside the statistics never counts (32).
    ASSERT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::Novos, f), std::optional<int>(1));
    EXPECT_EQ(valor(QStringLiteral("select list(id_cliente) from tmp_abc_cliente")), QStringLiteral("30"));
    EXPECT_EQ(valor(QStringLiteral("select vl_ultima_compra from tmp_abc_cliente")), QStringLiteral("40"));
    abc::LayoutClientes l;
    l.inicial = f.inicial;
    l.final = f.final;
    const wb::SheetPlan s = abc::MontaPlanilhaClientes(tr(), abc::ListaClientes::Novos, abc::LePlanilhasABC(tr()).at(0), l);
    EXPECT_EQ(s.at(1, 1)->text, QStringLiteral("Clientes Novos"));
    EXPECT_EQ(s.at(5, 10)->text, QStringLiteral("Partic. Comissionado"));
    EXPECT_EQ(s.at(7, 1)->text, QStringLiteral("TRINTA"));
    EXPECT_EQ(s.at(7, 6)->date, QDate(2026, 6, 1));
    EXPECT_EQ(s.at(7, 8), nullptr);  // no registration date: an empty cell, not a date of 1899
    EXPECT_EQ(s.at(7, 9)->number, Decimal(3));
    EXPECT_EQ(s.at(7, 10)->number, dec("0.33"));
    EXPECT_EQ(s.at(9, 1)->text, QStringLiteral("Total de Clientes Novos:"));
    EXPECT_EQ(s.at(9, 2)->number, Decimal(1));
    EXPECT_EQ(s.at(9, 10)->number, dec("0.33"));
    {
        // Read back by LibreOffice.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("novos.xlsx"));
        wb::Writer w(caminho);
        s.writeTo(w.addSheet());
        w.close();
        QString erro;
        const std::vector<QStringList> csv = testsupport::leComLibreOffice(caminho, pasta.path(), false, &erro);
        ASSERT_GE(csv.size(), 9u) << erro.toStdString();
        EXPECT_EQ(csv[0].value(0), QStringLiteral("Clientes Novos"));
        EXPECT_EQ(csv[4].mid(0, 10).join(QLatin1Char('|')),
                  QStringLiteral("Cliente|Código|Fone|Cidade|UF|Dt Primeira Compra|Vl Primeira Compra|Cadastro|Qt Comissionados|"
                                 "Partic. Comissionado"));
        const QStringList linha = csv[6];
        EXPECT_EQ(QStringList({linha.value(0), linha.value(1), linha.value(6), linha.value(7), linha.value(8), linha.value(9)}),
                  QStringList({QStringLiteral("TRINTA"), QStringLiteral("C30"), QStringLiteral("40"), QString(), QStringLiteral("3"),
                               QStringLiteral("0.33")}));
        EXPECT_EQ(csv[8].value(0), QStringLiteral("Total de Clientes Novos:"));
        EXPECT_EQ(csv[8].value(1), QStringLiteral("1"));
        EXPECT_EQ(csv[8].value(9), QStringLiteral("0.33"));
    }

    // Per seller: 31 under BRUNO, 22 has no seller and is left out.
    f.opcao = abc::OpcaoEmissao::Representante;
    ASSERT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::SemCompra, f), std::optional<int>(1));
    EXPECT_EQ(abc::LePlanilhasABC(tr()).at(0).arquivo, QStringLiteral("Clientes sem compra - BRUNO.xlsx"));
    // No person at all for the filters.
    f.regiao = 999;
    EXPECT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::SemCompra, f), std::nullopt);
}

// A customer's purchases are the firm's: a user who may see no operation
// type at all still gets every purchase counted; his restriction to his own
// operations lists the customers registered to him, and the header says so.
TEST_F(CurvaABCBanco, TheUsersRightsChooseTheCustomersNotTheirPurchases)
{
    const reports::UsuarioOperacoes bruno{2, 11};  // no operation type of his own
    abc::FiltroClientes f;
    f.inicial = QDate(2026, 6, 1);
    f.final = QDate(2026, 12, 31);
    f.usuario = bruno;
    // 31, registered to BRUNO, last bought on 31/05; 22 (no seller) is not his.
    ASSERT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::SemCompra, f), std::optional<int>(1));
    EXPECT_EQ(valor(QStringLiteral("select list(id_cliente) from tmp_abc_cliente")), QStringLiteral("31"));
    abc::LayoutClientes l;
    l.inicial = f.inicial;
    l.final = f.final;
    l.restricao = abc::RestricaoClientesUsuario(tr(), f.usuario);
    const wb::SheetPlan s = abc::MontaPlanilhaClientes(tr(), abc::ListaClientes::SemCompra, abc::LePlanilhasABC(tr()).at(0), l);
    ASSERT_NE(s.at(4, 1), nullptr);
    EXPECT_EQ(s.at(4, 1)->text, QStringLiteral("Apenas os clientes do vendedor BRUNO"));
    // 31 bought before the period: not new, though the user sees none of it.
    EXPECT_EQ(abc::ProcessaClientes(tr(), abc::ListaClientes::Novos, f), std::optional<int>(0));

    // The curve of ANA's customers (30): both of its sales of the year, new.
    abc::FiltroCurvaABC c = filtroAno();
    c.apenasSelecionados = false;
    c.usuario = reports::UsuarioOperacoes{2, 10};
    ASSERT_EQ(abc::ProcessaCurvaABC(tr(), c), 1);
    const std::vector<LinhaCliente> v = clientes(tr());
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].cliente, 30);
    EXPECT_EQ(v[0].venda, dec("100"));
    EXPECT_EQ(v[0].classe, QStringLiteral("N"));
    // Without a restriction the header has no such line.
    EXPECT_TRUE(abc::RestricaoClientesUsuario(tr(), reports::UsuarioOperacoes{1, 0}).isEmpty());
}

TEST_F(CurvaABCBanco, TwoAttachmentsKeepTheirOwnResult)
{
    ASSERT_EQ(abc::ProcessaCurvaABC(tr(), filtroAno()), 1);
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    {
        platform::db::Transaction t2(&outra);
        abc::FiltroClientes f;
        f.inicial = QDate(2026, 6, 1);
        f.final = QDate(2026, 12, 31);
        f.usuario.codusuario = 1;
        ASSERT_EQ(abc::ProcessaClientes(t2, abc::ListaClientes::Novos, f), std::optional<int>(1));
        t2.commit();
        platform::db::Transaction t3(&outra);
        EXPECT_EQ(platform::db::scalarOr<QString>(t3, QStringLiteral("select list(id_cliente) from tmp_abc_cliente"), {}, QString()),
                  QStringLiteral("30"));
        t3.commit();
    }
    outra.disconnect();
    // The first attachment's curve is untouched by the other run.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from tmp_abc_cliente")), QStringLiteral("3"));
    EXPECT_EQ(valor(QStringLiteral("select nm_arquivo from tmp_abc_planilha")), QStringLiteral("Curva ABC Geral.xlsx"));
}

}  // namespace curva_abc
