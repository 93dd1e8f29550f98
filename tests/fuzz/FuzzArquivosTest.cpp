#include "Fuzz.h"

#include "../commercial/Fixtures.h"
#include "../integrations/PedidoLojaFixture.h"
#include "banking/UnImportaOFX.h"
#include "banking/UnLeitorOFX.h"
#include "commercial/UnCapturaDI.h"
#include "people/UnAppForcaVenda.h"
#include "platform/db/MemoryTable.h"
#include "support/Referencias.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The statements, answers and orders that come from outside: OFX
// statements (read and laid out as the reconciliation's lines), import
// declarations captured into a document, store orders captured into an
// operation, and the sales-force app's replies.
namespace {

using fuzz::Fim;

std::vector<QByteArray> faOfxSementes()
{
    std::vector<QByteArray> s;
    const QDir d(testsupport::caminhoFonte("/tests/fixtures/banking/ofx/libofx/"));
    for (const QString& n : d.entryList({QStringLiteral("*.ofx")}, QDir::Files, QDir::Name))
        s.push_back(fuzz::leArquivo(d.filePath(n)));
    // An SGML statement as Brazilian banks send it.
    s.push_back("OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nENCODING:USASCII\r\nCHARSET:1252\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>"
                "<STMTTRNRS><STMTRS><CURDEF>BRL<BANKACCTFROM><BANKID>0341<ACCTID>56789-0<ACCTTYPE>CHECKING</BANKACCTFROM>"
                "<BANKTRANLIST><DTSTART>20250301<DTEND>20250331\r\n<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20250305<TRNAMT>-150.25"
                "<FITID>0001<CHECKNUM>123<MEMO>TARIFA</STMTTRN>\r\n<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20250306120000[-03:EST]"
                "<TRNAMT>1.000,00<FITID>0002<MEMO>PIX RECEBIDO</STMTTRN>\r\n</BANKTRANLIST><LEDGERBAL><BALAMT>849.75"
                "<DTASOF>20250331</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n");
    return s;
}

TEST(FuzzOFX, ExtratoLidoOuRecusadoNomeandoALinha)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes = faOfxSementes();
    fuzz::Mutador mutador(11);
    banking::ContaOFX conta;
    conta.idConta = 1;
    conta.codigoBanco = 341;
    conta.conta = QStringLiteral("567890");
    int lidos = 0;
    const int n = fuzz::iteracoes(60);
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        fuzz::roda(vigia, QStringLiteral("ofx"), i, entrada, [&] {
            QBuffer b;
            b.setData(entrada);
            b.open(QIODevice::ReadOnly);
            banking::LeitorOFX leitor;
            if (!leitor.Process(b))
                return Fim::Recusado;
            ++lidos;
            platform::db::MemoryTable linhas;
            banking::PreparaLinhasOFX(linhas);
            banking::CarregaLinhasOFX(leitor, conta, linhas);
            banking::VerificaArquivoConta(leitor, conta);
            return Fim::Aceito;
        });
    }
    EXPECT_GT(lidos, 0);
}

// ---- import declaration ----------------------------------------------------

QJsonObject faProdutoDI(const char* descricao, const char* adicao, const char* item)
{
    return QJsonObject{
        {QStringLiteral("descricao_mercadoria"), QLatin1String(descricao)}, {QStringLiteral("adicao"), QLatin1String(adicao)},
        {QStringLiteral("item_adicao"), QLatin1String(item)},           {QStringLiteral("quantidade"), QStringLiteral("10,000")},
        {QStringLiteral("valor_aduaneiro"), QStringLiteral("100,00")},   {QStringLiteral("valor_ii"), QStringLiteral("10,00")},
        {QStringLiteral("base_calculo_ipi"), QStringLiteral("110,00")},  {QStringLiteral("ipi_aliquota"), QStringLiteral("5.00")},
        {QStringLiteral("valor_ipi"), QStringLiteral("5,50")},           {QStringLiteral("base_calculo_pis"), QStringLiteral("100,00")},
        {QStringLiteral("pis_pasep_aliquota"), QStringLiteral("2,10")},  {QStringLiteral("valor_pis_pasep"), QStringLiteral("2,10")},
        {QStringLiteral("cofins_aliquota"), QStringLiteral("9.65")},     {QStringLiteral("valor_cofins"), QStringLiteral("9,65")},
        {QStringLiteral("ncm"), QStringLiteral("84713012")},             {QStringLiteral("fornecedor"), QStringLiteral("Global Parts Inc")},
        {QStringLiteral("cnpj_importador"), QStringLiteral("11222333000181")},
        {QStringLiteral("di_registro"), QStringLiteral("05/03/2025")},   {QStringLiteral("di_desembaraco"), QStringLiteral("07/03/2025")},
        {QStringLiteral("di"), QStringLiteral("2501234567")},
        {QStringLiteral("nome_local_desembaraco"), QStringLiteral("PORTO DE SANTOS")},
        {QStringLiteral("codigo_forma_importacao"), QStringLiteral("1")},
        {QStringLiteral("nome_via_transporte"), QStringLiteral("POSTAL")}, {QStringLiteral("peso_liquido"), QStringLiteral("12,5")},
    };
}

// Document 500 of company 1 with two items of registered products.
class FuzzDI : public testsupport::DatabaseSuite {
protected:
    static void reinicia()
    {
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "CAD_PRODUTO", "CAD_PESSOA"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) "
            "values (1, 'E1', 'Nossa', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, CT_CATEGORIA) values (2, '2', 'GLOBAL PARTS INC', 'R')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI) "
            "values (10, 'ABC123', 'PARAFUSO', 'UN', '8471.30.12')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI) "
            "values (11, 'XYZ9', 'PORCA', 'UN', '84713019')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_AFRMM_IMP) values (500, 1, 1, 2, 1, '2025-03-10', 40)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO) values (5001, 500, 10, 'ABC123 PARAFUSO M6', 10, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
            " PO_COMISSAO) values (5002, 500, 11, 'XYZ9 PORCA', 10, 0)",
        });
        fixtures::commit();
    }
    static QString documento()
    {
        return fixtures::linhas(QStringLiteral(
            "select ID_NF_COMERCIO_ITEM, NO_ADICAO, NO_ITEM_ADICAO, VL_TOTAL, VL_IMPOSTO_IMPORTACAO, PO_ALIQ_IPI"
            " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 500 order by 1")) +
               fixtures::linhas(QStringLiteral("select count(*) from MOV_NF_COMERCIO"));
    }
};

TEST_F(FuzzDI, DeclaracaoCapturadaInteiraOuNada)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes{
        QJsonDocument(QJsonArray{faProdutoDI("ABC123 PARAFUSO M6", "1", "1"), faProdutoDI("XYZ9 PORCA", "1", "2")}).toJson(),
        QJsonDocument(QJsonArray{faProdutoDI("ABC123 PARAFUSO M6", "1", "1")}).toJson(QJsonDocument::Compact),
    };
    fuzz::Mutador mutador(12);
    reinicia();
    int capturas = 0;
    const int n = fuzz::iteracoes(40);
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = i == 0 ? sementes[0] : mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        const QString antes = documento();
        const auto fim = fuzz::roda(vigia, QStringLiteral("di"), i, entrada, [&] {
            commercial::CapturaDadosDI(500, commercial::LeRespostaDI(entrada));
            ++capturas;
            return Fim::Aceito;
        });
        if (fim == Fim::Recusado) {
            EXPECT_EQ(documento(), antes) << "a refused declaration changed the document: " << i;
        } else if (fim == Fim::Aceito) {
            reinicia();
        }
    }
    EXPECT_GT(capturas, 0);
}

// ---- store orders -----------------------------------------------------------

using FuzzPedidoLoja = lojafixture::CapturaLojaSuite;

TEST_F(FuzzPedidoLoja, PedidoInteiroOuNada)
{
    using namespace lojafixture;
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes{
        pedidoXml(),
        pedidoXml({{"OBSVENDA", "Entregar\r\nà tarde"}, {"ANIVERSARIOCOMPRADOR", ""}},
                  {{"ABC", "10.00", "2", "20.00"}, {"ABC", "R$1.234,56", "1", "R$1.234,56"}}),
    };
    fuzz::Mutador mutador(13);
    const auto estado = [] {
        return le(QStringLiteral("select (select count(*) from mov_nf_comercio) || '/' || (select count(*) from mov_nf_comercio_item)"
                                 " || '/' || (select count(*) from mov_financeiro) || '/' || (select count(*) from cad_pessoa)"
                                 " from rdb$database"));
    };
    int capturas = 0;
    const int n = fuzz::iteracoes(30);
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = i == 0 ? sementes[0] : mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        const QString antes = estado();
        const QString numero = QStringLiteral("F%1").arg(i);
        loja_->set(QStringLiteral("/pedidos/") + numero + QStringLiteral(".xml"), 200, entrada);
        const auto fim = fuzz::roda(vigia, QStringLiteral("pedido"), i, entrada, [&] {
            integrations::CapturaPedidoLoja(numero);
            ++capturas;
            return Fim::Aceito;
        });
        // No operation without its items, and none with items of another.
        EXPECT_EQ(le(QStringLiteral("select count(*) from mov_nf_comercio n where not exists (select 1 from mov_nf_comercio_item i"
                                    " where i.id_nf_comercio = n.id_nf_comercio)")),
                  QStringLiteral("0"))
            << i;
        if (fim == Fim::Recusado && integrations::RetornaIDOperacaoPorPedido(numero) == 0) {
            EXPECT_EQ(estado().section(QLatin1Char('/'), 0, 2), antes.section(QLatin1Char('/'), 0, 2)) << i;
        }
        platform::ui::Script::install();
    }
    EXPECT_GT(capturas, 0);
}

// ---- the sales-force app's replies -------------------------------------------

TEST(FuzzAppForcaVenda, RespostaLidaSemExcecao)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes{
        R"({"success":"TRUE","data":{"id":15}})",
        R"({"success":true,"data":{"id":"B2"}})",
        R"({"message":"apagado","success":true})",
        R"({"success":false,"message":"Nome \"X\" já existe"})",
        R"({"Success":"true","message":"ok","data":[{"id":1},{"id":2}]})",
        R"([{"success":true}])",
    };
    fuzz::Mutador mutador(14);
    const int n = fuzz::iteracoes(300);
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        fuzz::roda(vigia, QStringLiteral("appforcavenda"), i, entrada, [&] {
            platform::net::HttpResult h;
            h.completed = true;
            h.status = i % 3 == 0 ? 422 : 200;
            h.body = entrada;
            for (const auto leitura : {people::LeituraRespostaApp::PorNome, people::LeituraRespostaApp::PorPosicao}) {
                const people::RespostaAppForcaVenda r = people::LeRespostaAppForcaVenda(h, leitura, QStringLiteral("OK"));
                EXPECT_TRUE(r.ok || !r.mensagem.isEmpty()) << "a failed reply without its reason: " << entrada.toStdString();
            }
            return Fim::Aceito;
        });
    }
}

}  // namespace
