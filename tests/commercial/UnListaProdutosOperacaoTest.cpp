#include "Fixtures.h"

#include "commercial/UnListaProdutosOperacao.h"
#include "people/LeituraPlanilhaCsv.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

// Operation 1000 (open) of the company 1 for the client 2, with the lines
// "Alicate" (2,5 x 12,50, its ICMS worked out by rule 11) and "Broca"
// (1 x 3,00); operation 1001, open and empty, takes the captures. Products
// A1 (manufacturer's code F-A, invoice description "ALICATE NF") and B2
// (F-B); C3 shares F-A with A1 but comes after it.
class ListaProdutos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        auto& m = shared::displayMasks();
        mascaras_ = m;
        m.sMascaraValor = QStringLiteral("#,##0.00");
        m.sMascaraQuantidade = QStringLiteral("#,##0.000");
        fixtures::limpa({"MOV_LOG_CONTROLE", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "CAD_PRODUTO",
                         "CAD_END_PESSOA where ID_PESSOA in (1, 2)", "TAB_REGRA_ICMS where ID_REGRA_ICMS = 11",
                         "TAB_GRUPO_ICMS where ID_GRUPO_ICMS = 11", "TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 10"});
        fixtures::sql({
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9001, 'CAMPINAS', 'SP')",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9002, 'RIO', 'RJ')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (1,"
            " 'EMPRESA LTDA.', 'E1', '11222333000181', 'S')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CATEGORIA,"
            " CT_CONTRIBUINTE_ICMS) values (2, 'CLIENTE', 'C2', '33444555000181', '0012345', 'C', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9001, 1, '01000000',"
            " 9001, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9002, 2, '01000000',"
            " 9002, 'RUA B', 'S')",
            // A second billing address of the client: each line is still written once.
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9003, 2, '01000000',"
            " 9001, 'RUA C', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values (10,"
            " 2, '0102', 'VENDA')",
            "insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (11, 'GERAL')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS, PO_VAL_AGREGADO,"
            " ST_CARGA_MEDIA) values (11, 'INTERNA', 0, 18, 40, 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE,"
            " DS_CODIGO_IPI, ID_GRUPO_ICMS) values (101, 'A1', 'F-A', 'Alicate', 'ALICATE NF', 'UN', '82032000', 11)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE)"
            " values (102, 'B2', 'F-B', 'Broca', 'BROCA NF', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, CD_PRODUTO_FAB, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE)"
            " values (103, 'C3', 'F-A', 'Chave', 'CHAVE NF', 'UN')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO) values (1000, 1, 10, 2, 1, '2026-03-05')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO) values (1001, 1, 10, 2, 1, '2026-03-06')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
            " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, CD_CFOP, ID_REGRA_ICMS, CD_SITUACAO_TRIBUTARIA, PO_ALIQ_ICMS,"
            " VL_BASE_TOTAL_ICMS, VL_ICMS) values (10001, 1000, 101, 'Alicate', 1, 0, 2.5, 12.5, 31.25, '5102', 11, '00', 18,"
            " 31.25, 5.63)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
            " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, CD_CFOP, VL_BASE_OUTRAS_ICMS) values (10002, 1000, 102,"
            " 'Broca', 2, 0, 1, 3, 3, '5102', 3)",
        });
        fixtures::commit();
        pasta_ = testsupport::workFolder(QStringLiteral("lista-produtos"));
    }
    void TearDown() override
    {
        shared::displayMasks() = mascaras_;
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    QString salva(const QString& nome, const OpcoesListaProdutos& o)
    {
        const QString caminho = PreparaArquivoListaProdutos(nome);
        SalvaListaProdutos(1000, caminho, o);
        return caminho;
    }
    // A workbook of rows (row 1 a header), each row's cells as texts;
    // cells starting with "#" are written as numbers.
    QString planilha(const QString& nome, const QList<QStringList>& linhas)
    {
        const QString caminho = QDir(pasta_).filePath(nome);
        wb::Writer w(caminho);
        wb::Sheet& s = w.addSheet();
        for (int r = 0; r < linhas.size(); ++r)
            for (int c = 0; c < linhas[r].size(); ++c) {
                const QString& t = linhas[r][c];
                if (t.startsWith(QLatin1Char('#')))
                    s.writeDecimal(r, c, platform::Decimal::fromSql(t.mid(1)));
                else
                    s.writeText(r, c, t);
            }
        w.close();
        return caminho;
    }
    static QString capturadas()
    {
        return fixtures::leOutraEstacao(QStringLiteral("select list(ID_PRODUTO || ':' || NM_PRODUTO || ':' || QT_PRODUTO || ':' ||"
                                                       " VL_UNITARIO || ':' || VL_TOTAL, ' ') from (select * from"
                                                       " MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1001 order by"
                                                       " ID_NF_COMERCIO_ITEM)"));
    }
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }

    QString pasta_;
    shared::DisplayMasks mascaras_;
};

TEST_F(ListaProdutos, TheProposedNameLosesPointsAndSeparators)
{
    EXPECT_EQ(NomeArquivoListaLimpo(QStringLiteral("Produtos - 05-03-2026 - 1 - 12 - EMPRESA LTDA.")),
              QStringLiteral("Produtos - 05-03-2026 - 1 - 12 - EMPRESA LTDA"));
    EXPECT_EQ(NomeArquivoListaLimpo(QStringLiteral("../x")), QStringLiteral("x"));
    EXPECT_EQ(NomeArquivoListaLimpo(QStringLiteral("a\\b/1.234,5")), QStringLiteral("ab1234,5"));
    const QString caminho = PreparaArquivoListaProdutos(QStringLiteral("../../EMPRESA LTDA."));
    EXPECT_EQ(caminho, QDir(platform::joinPath(platform::programFolder(), QStringLiteral("Excel"))).filePath(QStringLiteral("EMPRESA LTDA.xlsx")));
}

TEST_F(ListaProdutos, SavedWithPricesAsNumbersInTheSystemsFormats)
{
    const QString caminho = salva(QStringLiteral("com precos"), {});
    wb::Reader r(caminho);
    EXPECT_EQ(r.sheetNames(), QStringList{QStringLiteral("Produtos")});
    const wb::SheetContents s = r.sheet(0);
    EXPECT_EQ(s.rowCount(), 3);
    EXPECT_EQ(s.columnCount(), 4);
    QStringList titulos;
    for (int c = 0; c < 4; ++c) {
        titulos << s.text(0, c);
        EXPECT_TRUE(s.cell(0, c)->bold) << c;
    }
    EXPECT_EQ(titulos.join(QLatin1Char('|')), QStringLiteral("Descrição do Produto|Código Interno|Qtde|Valor Unitário"));
    EXPECT_EQ(s.text(1, 0), QStringLiteral("Alicate"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("A1"));
    EXPECT_EQ(s.cell(1, 2)->type, wb::CellType::Number);
    EXPECT_EQ(s.cell(1, 2)->number, 2.5);
    EXPECT_EQ(s.cell(1, 2)->numberFormat, QStringLiteral("#,##0.000"));
    EXPECT_EQ(s.cell(1, 3)->number, 12.5);
    EXPECT_EQ(s.cell(1, 3)->numberFormat, QStringLiteral("\"R$ \"#,##0.00"));
    EXPECT_EQ(s.text(2, 0), QStringLiteral("Broca"));

    // The spreadsheet's own reading.
    const QList<QStringList> csv = testsupport::leCsvPlanilha(caminho, pasta_);
    ASSERT_EQ(csv.size(), 3);
    EXPECT_EQ(csv[1].join(QLatin1Char('|')), QStringLiteral("Alicate|A1|2.500|R$ 12.50"));
    EXPECT_EQ(csv[2].join(QLatin1Char('|')), QStringLiteral("Broca|B2|1.000|R$ 3.00"));
}

TEST_F(ListaProdutos, SavedWithoutPricesWithTheIcmsDetailsTheirSumsAndTheOperation)
{
    OpcoesListaProdutos o;
    o.semPreco = true;
    o.detalhesICMS = true;
    o.codigoFabricante = true;
    const QString caminho = salva(QStringLiteral("icms"), o);
    wb::Reader r(caminho);
    EXPECT_EQ(r.sheetNames(), (QStringList{QStringLiteral("Produtos"), QStringLiteral("Operação")}));
    const wb::SheetContents s = r.sheet(0);
    EXPECT_EQ(s.text(0, 1), QStringLiteral("Código Fabricante"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("F-A"));
    // Column D stays empty, header included; the details start at E.
    for (int linha = 0; linha < 4; ++linha)
        EXPECT_EQ(s.cell(linha, 3), nullptr) << linha;
    EXPECT_EQ(s.text(0, 4), QStringLiteral("CFOP"));
    EXPECT_EQ(s.text(0, 30), QStringLiteral("Usada BC Real p/ ST"));
    EXPECT_EQ(s.text(1, 4), QStringLiteral("5102"));
    EXPECT_EQ(s.text(1, 7), QStringLiteral("GERAL"));
    EXPECT_EQ(s.text(1, 9), QStringLiteral("INTERNA"));
    EXPECT_EQ(s.cell(1, 13)->number, 31.25);  // N
    EXPECT_EQ(s.cell(1, 13)->numberFormat, QStringLiteral("#,##0.00;(#,##0.00)"));
    EXPECT_EQ(s.cell(1, 14)->number, 18.0);  // O
    EXPECT_EQ(s.cell(1, 14)->numberFormat, QStringLiteral("##0.00;(##0.00)"));
    EXPECT_EQ(s.cell(1, 26)->number, 40.0);  // AA, the rule's MVA
    EXPECT_EQ(s.text(1, 29), QStringLiteral("SIM"));
    EXPECT_EQ(s.text(2, 29), QStringLiteral("NÃO"));  // no rule
    // The totals row.
    EXPECT_EQ(s.text(3, 0), QStringLiteral("TOTAL"));
    EXPECT_TRUE(s.cell(3, 0)->bold);
    EXPECT_EQ(s.cell(3, 13)->formula, QStringLiteral("SUM(N2:N3)"));
    EXPECT_EQ(s.cell(3, 13)->number, 34.25);
    EXPECT_TRUE(s.cell(3, 13)->bold);
    EXPECT_EQ(s.cell(3, 18)->formula, QStringLiteral("SUM(S2:S3)"));
    EXPECT_EQ(s.cell(3, 27)->formula, QStringLiteral("SUM(AB2:AB3)"));
    EXPECT_EQ(s.cell(3, 14), nullptr);  // a rate is not summed

    const wb::SheetContents op = r.sheet(1);
    QStringList linhas;
    for (int i = 0; i < 15; ++i)
        linhas << op.text(i, 0) + QLatin1Char('=') + op.text(i, 1);
    EXPECT_EQ(linhas.join(QLatin1Char('|')),
              QStringLiteral("Código Nat. Operação=0102|Natureza de Operação=VENDA|Emissão=%1|Emitente=EMPRESA LTDA.|"
                             "CNPJ=11222333000181|UF Origem=SP|Regime Tributário Emitente=|Destinatário=CLIENTE|"
                             "CNPJ / CPF=33444555000181|IE / RG=0012345|Inscr. Produtor Rural=|UF=RJ|"
                             "Contribuinte do ICMS=NÃO|Consumidor Final=SIM|Regime Tributário Cliente=")
                  .arg(op.text(2, 1)));
    EXPECT_EQ(op.cell(2, 1)->type, wb::CellType::Date);
    EXPECT_EQ(op.cell(2, 1)->dateTime.date(), QDate(2026, 3, 5));

    // The spreadsheet shows the same values, formats and sums.
    const QList<QStringList> csv = testsupport::leCsvPlanilha(caminho, pasta_);
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv[1].mid(0, 5).join(QLatin1Char('|')), QStringLiteral("Alicate|F-A|2.500||5102"));
    EXPECT_EQ(csv[1][13], QStringLiteral("31.25"));
    EXPECT_EQ(csv[1][14], QStringLiteral("18.00"));
    EXPECT_EQ(csv[3][0], QStringLiteral("TOTAL"));
    EXPECT_EQ(csv[3][13], QStringLiteral("34.25"));
    EXPECT_EQ(csv[3][16], QStringLiteral("31.25"));
    EXPECT_EQ(csv[3][18], QStringLiteral("3.00"));
    EXPECT_EQ(csv[3][19], QStringLiteral("5.63"));
}

TEST_F(ListaProdutos, ASavedWorkbookIsCapturedBackStoppingAtItsTotals)
{
    OpcoesListaProdutos o;
    o.detalhesICMS = true;
    const QString caminho = salva(QStringLiteral("ida e volta"), o);
    const ResultadoCaptura r = CapturaListaProdutos(1001, caminho, {}, 7);
    EXPECT_EQ(r.capturados, 2);
    EXPECT_EQ(r.falhas, 0);
    EXPECT_EQ(MensagemCaptura(r), QStringLiteral("Captura de produtos realizada com sucesso. 2 produto(s) foram capturados."));
    EXPECT_EQ(capturadas(), QStringLiteral("101:Alicate:2.500:12.5000:31.25 102:Broca:1.000:3.0000:3.00"));
    // The event 16 row, in the same unit.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select ID_LOG_EVENTO || ' ' || ID_LOG_REGISTRO || ' ' || ID_LOG_USUARIO"
                                                      " from MOV_LOG_CONTROLE")),
              QStringLiteral("16 1001 7"));

    // The same file as the older format, read through its own library, and
    // without prices.
    QTemporaryDir perfil;
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + perfil.path(),
                                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
                                              QStringLiteral("--outdir"), pasta_, caminho});
    ASSERT_TRUE(soffice.waitForFinished(120000));
    const QString xls = QDir(pasta_).filePath(QStringLiteral("ida e volta.xls"));
    ASSERT_TRUE(QFile::exists(xls));
    fixtures::limpa({"MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1001"});
    fixtures::commit();
    OpcoesListaProdutos semPreco;
    semPreco.semPreco = true;
    EXPECT_EQ(CapturaListaProdutos(1001, xls, semPreco, 7).capturados, 2);
    EXPECT_EQ(capturadas(), QStringLiteral("101:Alicate:2.500:0.0000:0.00 102:Broca:1.000:0.0000:0.00"));
}

TEST_F(ListaProdutos, CaptureRowByRow)
{
    const QString caminho = planilha(QStringLiteral("lista.xlsx"),
                                     {{QStringLiteral("Descrição"), QStringLiteral("Código"), QStringLiteral("Qtde"), QStringLiteral("Preço")},
                                      {QStringLiteral("   "), QStringLiteral("A1"), QStringLiteral("#2"), QStringLiteral("#3.333")},
                                      {QStringLiteral("Sem cadastro"), QStringLiteral("ZZ"), QStringLiteral("#1"), QStringLiteral("#1")},
                                      {QStringLiteral("Broca'); delete from CAD_PRODUTO; --"), QStringLiteral("B2"), QStringLiteral("#4"), QString()},
                                      {QStringLiteral("Texto"), QStringLiteral("B2"), QStringLiteral("dois"), QStringLiteral("#1")},
                                      {QStringLiteral("Depois do fim"), QStringLiteral("B2"), QString(), QStringLiteral("#1")},
                                      {QStringLiteral("Não lida"), QStringLiteral("B2"), QStringLiteral("#1"), QStringLiteral("#1")}});
    const ResultadoCaptura r = CapturaListaProdutos(1001, caminho, {}, 7);
    EXPECT_EQ(r.capturados, 2);
    EXPECT_EQ(r.falhas, 2);
    EXPECT_EQ(MensagemCaptura(r),
              QStringLiteral("Houveram problemas na captura de produtos. 2 produto(s) não puderam ser capturados."));
    // A blank description takes the invoice description; 2 x 3.333 is 6.67;
    // the typed description goes in as typed, an empty price as 0.
    EXPECT_EQ(capturadas(), QStringLiteral("101:ALICATE NF:2.000:3.3300:6.67 102:Broca'); delete from CAD_PRODUTO; --:4.000:0.0000:0.00"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from CAD_PRODUTO")), QStringLiteral("3"));

    // By the manufacturer's code, shared by two products: the first.
    fixtures::limpa({"MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1001"});
    fixtures::commit();
    OpcoesListaProdutos fab;
    fab.codigoFabricante = true;
    const QString porFabricante = planilha(QStringLiteral("fabricante.xlsx"), {{QStringLiteral("D")}, {QStringLiteral("X"), QStringLiteral("F-A"), QStringLiteral("#1"), QStringLiteral("#5")}});
    EXPECT_EQ(CapturaListaProdutos(1001, porFabricante, fab, 7).capturados, 1);
    EXPECT_EQ(capturadas(), QStringLiteral("101:X:1.000:5.0000:5.00"));
}

TEST_F(ListaProdutos, RefusalsAndAnEmptyFirstRowCaptureNothing)
{
    const QString vazia = planilha(QStringLiteral("vazia.xlsx"), {{QStringLiteral("Descrição")}, {QString(), QStringLiteral("A1"), QStringLiteral("#1")}});
    const ResultadoCaptura r = CapturaListaProdutos(1001, vazia, {}, 7);
    EXPECT_TRUE(r.primeiraLinhaVazia);
    EXPECT_EQ(r.capturados, 0);
    EXPECT_TRUE(MensagemCaptura(r).startsWith(QStringLiteral("Nenhum produto foi capturado")));

    struct Caso {
        int nf;
        QString arquivo;
        const char* mensagem;
    };
    QFile lixo(QDir(pasta_).filePath(QStringLiteral("lixo.xlsx")));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not a workbook");
    lixo.close();
    fixtures::sql({"update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 1000"});
    fixtures::commit();
    const Caso casos[] = {
        {1000, vazia, "Para capturar uma lista de produtos o documento deve estar com a situação ABERTO."},
        {1001, QDir(pasta_).filePath(QStringLiteral("nao existe.xlsx")), "Não foi possivel encontrar o arquivo "},
        {1001, lixo.fileName(), "O sistema não conseguiu abrir o Arquivo "},
    };
    for (const Caso& c : casos) {
        Script::clearShown();
        EXPECT_THROW(CapturaListaProdutos(c.nf, c.arquivo, {}, 7), platform::SilentAbort);
        EXPECT_TRUE(ultimaMensagem().startsWith(QString::fromUtf8(c.mensagem))) << ultimaMensagem().toStdString();
    }
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1001")),
              QStringLiteral("0"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_LOG_CONTROLE")), QStringLiteral("0"));
}

}  // namespace
