#include "Fuzz.h"

#include "exchange/UnMonitorRetornoNFSe.h"

#include "../commercial/Fixtures.h"
#include "exchange/UnCapturaCTe.h"
#include "exchange/UnCapturaNFe.h"
#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnItensCapturaNFe.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnWeb.h"
#include "support/Referencias.h"

#include <QDir>

// The XML captures, NF-e and CT-e, over their reading folder: each mutated
// file captured whole (the document, its items, payables and record) or
// filed in "Erros" with its message and nothing written.
namespace {

using namespace exchange;
using fuzz::Fim;

std::vector<QByteArray> fxSementes(const char* pasta, std::initializer_list<const char*> nomes)
{
    std::vector<QByteArray> s;
    for (const char* n : nomes)
        s.push_back(fuzz::leArquivo(testsupport::caminhoFonte("/tests/exchange/fixtures/") + QLatin1String(pasta) + QLatin1Char('/') +
                                    QLatin1String(n)));
    return s;
}

// Every question answered: the first choice offered where there is one,
// otherwise an abandon (which refuses the file).
struct DecisoesFuzz : DecisoesImportacao {
    Resposta<int> naturezaOperacao(const PedidoNatureza&) override { return Resposta<int>::escolha(851); }
    Resposta<QString> cfop(const PedidoCfop&) override { return Resposta<QString>::aborta(); }
    Resposta<int> destinatario(const PedidoDestinatario&) override { return Resposta<int>::aborta(); }
    Resposta<EscolhaProduto> produto(const PedidoProduto&) override
    {
        EscolhaProduto e;
        e.idProduto = 7301;
        return Resposta<EscolhaProduto>::escolha(e);
    }
};

// Our company 11222333000181 (SP), the supplier 11444777000161, products,
// the purchase and sale operation types and their conversions, the
// carrier and the documents a CT-e names.
class FuzzCapturaXml : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (7001, '7001', "
            "'Ferragens Primeira Ltda', '11222333000181', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (7002, '7002', 'Joao da Silva', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_TRANSPORT) values (7003, '7003', "
            "'Transportes Rapidos Ltda', '33444555000172', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, CT_FORNECEDOR) values (7005, '7005', "
            "'Distribuidora de Parafusos Ltda', '11444777000161', 'S')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (7101, 'Sao Paulo', 'SP', 3550308)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) values "
            "(7101, 7001, '01001000', 7101, 'Rua A', 'S', 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO) values "
            "(7401, 'Compras', 1, 1, 'Compra de mercadorias')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC, ST_FINANCEIRO, ID_MOTIVO_FINANC, ST_SOMAR_ICMS) values (851, 1, 'CP', 'Compra', '2102', 'S', null, 'S', 7401, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC, ID_MODELO_DOC_FISCAL) values (852, 2, 'VD', 'Venda', '5102', 'S', 1, 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA) "
            "values (853, 1, 'IM', 'Importacao', '3102', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (861, 2, 'FS', 'Frete Saida', '6353', 'S', 57, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, CD_CFOP, ST_ATIVA, "
            "ID_MODELO_DOC_FISCAL, ST_SERVICO_TRANSPORTE) values (862, 1, 'FE', 'Frete Entrada', '2352', 'S', 57, 'S')",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7201, '11444777000161', 'VENDA DE MERCADORIA', 851)",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7202, '11222333000181', 'VENDA', 852)",
            "insert into TAB_CONVERTE_NATUREZA (ID_CONVERTE_NATUREZA, NO_CNPJ_CPF, DS_NATUREZA, ID_NAT_OPERACAO) values "
            "(7203, '11222333000181', 'IMPORTACAO', 853)",
            "insert into TAB_CONVERTE_CFOP (ID_CONVERTE_CFOP, NO_CNPJ_CPF, CD_CFOP, CD_NOSSO_CFOP) values (7501, '11444777000161', '6102', '2102')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (7301, 'A', 'Arruela', 'UN')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, ID_PROPRIETARIO, CT_CATEGORIA, CD_PRODUTO) values "
            "(7351, 7301, 7005, 'O', 'ITEM-A')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("fuzz-captura"));
        InstalaPassosCaptura();
        shared::clearSettingValues();
        opcoes.nomeUsuario = QStringLiteral("ADMIN");
        opcoes.idUsuario = 7;
    }
    void TearDown() override
    {
        setPassosCaptura({});
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }

    // Everything a capture writes, as counts.
    static QString contagens()
    {
        return fixtures::le(QStringLiteral(
            "select (select count(*) from MOV_NF_COMERCIO) || '/' || (select count(*) from MOV_NF_COMERCIO_ITEM) || '/' ||"
            " (select count(*) from MOV_FINANCEIRO) || '/' || (select count(*) from MOV_NFE_CAPTURADA) || '/' ||"
            " (select count(*) from MOV_C_TRANSPORTE) || '/' || (select count(*) from CAD_PESSOA) from RDB$DATABASE"));
    }
    static void limpa()
    {
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_LOG_CONTROLE", "MOV_NFE", "MOV_NF_COMERCIO_ITEM", "MOV_NFE_CAPTURADA",
                         "MOV_NF_COMERCIO", "MOV_C_TRANSPORTE",
                         "CAD_CONTATO_PESSOA where ID_PESSOA < 7000 or ID_PESSOA > 7999",
                         "CAD_END_PESSOA where ID_PESSOA < 7000 or ID_PESSOA > 7999",
                         "CAD_PESSOA where ID_PESSOA > 0 and (ID_PESSOA < 7000 or ID_PESSOA > 7999)"});
        fixtures::commit();
    }
    // The documents the CT-e samples carry: our NF-e 901 and 902 of the
    // shipment (with their keys) and the supplier's paper NF 4567 of the
    // receipt.
    static void documentosDoCTe()
    {
        fixtures::sql({
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7501, 7001, 852, 7002, 3, '2025-03-09', 901, '1', 1000)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7502, 7001, 852, 7002, 3, '2025-03-09', 902, '1', 2000)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF) values (7504, 7001, 851, 7005, 1, '2025-03-08', 4567, '1', 980.5)",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (7601, 7501,"
            " 'NFe35250311222333000181550010000009011111111118')",
            "insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (7602, 7502,"
            " 'NFe35250311222333000181550010000009021222222225')",
        });
        fixtures::commit();
    }
    // The operations linked to a freight bill.
    static QString vinculosCTe()
    {
        return fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO where ID_C_TRANSPORTE is not null"));
    }
    void poe(const QByteArray& conteudo)
    {
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        QFile f(QDir(pasta).filePath(QStringLiteral("doc.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // A file not captured is filed in "Erros" with a message beside it.
    void confereErros(int i) const
    {
        QFile f(QDir(pasta).filePath(QStringLiteral("Erros/doc.txt")));
        EXPECT_TRUE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("Erros/doc.xml")))) << i;
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && !f.readAll().trimmed().isEmpty()) << "refused without a message: " << i;
    }

    QString pasta;
    OpcoesCaptura opcoes;
    DecisoesFuzz decisoes;
};

TEST_F(FuzzCapturaXml, NFeCapturadaInteiraOuEmErrosComMensagem)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes = fxSementes(
        "nfe", {"terceiro-autorizada.xml", "terceiro-itens.xml", "terceiro-leiaute-200.xml", "terceiro-sem-protocolo.xml",
                "propria-204.xml", "propria-importacao-di.xml", "propria-entrada-exterior.xml"});
    fuzz::Mutador mutador(21);
    int capturados = 0;
    const int n = fuzz::iteracoes(30);
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        limpa();
        const QString antes = contagens();
        poe(entrada);
        ResumoCaptura r;
        const auto fim = fuzz::roda(vigia, QStringLiteral("nfe"), i, entrada, [&] {
            CapturaNFe c(pasta, opcoes, decisoes);
            r = c.executa();
            return r.capturados > 0 ? Fim::Aceito : Fim::Recusado;
        });
        if (!fim)
            continue;
        if (*fim == Fim::Recusado) {
            EXPECT_EQ(contagens(), antes) << "a refused NF-e left rows: " << i;
            confereErros(i);
        } else {
            ++capturados;
            // The document with its items.
            EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO n where not exists (select 1 from"
                                                  " MOV_NF_COMERCIO_ITEM i where i.ID_NF_COMERCIO = n.ID_NF_COMERCIO)")),
                      QStringLiteral("0"))
                << i;
        }
    }
    EXPECT_GT(capturados, 0);
}

TEST_F(FuzzCapturaXml, CTeCapturadoInteiroOuEmErrosComMensagem)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes = fxSementes("cte", {"cte-envio.xml", "cte-recebo.xml"});
    fuzz::Mutador mutador(22);
    int capturados = 0;
    const int n = fuzz::iteracoes(30);
    for (int i = 0; i < n; ++i) {
        // The first inputs are the samples as they are: both are captured.
        const QByteArray entrada = i < 2 ? sementes[static_cast<size_t>(i)]
                                         : mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        limpa();
        documentosDoCTe();
        const QString antes = contagens() + QLatin1Char('/') + vinculosCTe();
        poe(entrada);
        const auto fim = fuzz::roda(vigia, QStringLiteral("cte"), i, entrada, [&] {
            return CapturaCTe(pasta).executa().capturados > 0 ? Fim::Aceito : Fim::Recusado;
        });
        if (fim == Fim::Recusado) {
            EXPECT_EQ(contagens() + QLatin1Char('/') + vinculosCTe(), antes) << "a refused CT-e left rows: " << i;
            confereErros(i);
        } else if (fim == Fim::Aceito) {
            ++capturados;
            // One freight bill, with the key it was read by, and every
            // document it names linked to it.
            EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) || '/' || count(NO_CHV_CTE) from MOV_C_TRANSPORTE")),
                      QStringLiteral("1/1"))
                << i;
            EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NF_COMERCIO n where n.ID_C_TRANSPORTE is not null and"
                                                  " not exists (select 1 from MOV_C_TRANSPORTE c where c.ID_C_TRANSPORTE ="
                                                  " n.ID_C_TRANSPORTE)")),
                      QStringLiteral("0"))
                << i;
            EXPECT_NE(vinculosCTe(), QStringLiteral("0")) << "a captured CT-e linked none of its documents: " << i;
        }
        if (i < 2) {
            EXPECT_EQ(fim, Fim::Aceito) << "the sample is not captured: " << i;
        }
    }
    EXPECT_GE(capturados, 2);
}

// The XML reader alone on deep and wide trees made from the samples.
TEST(FuzzLeXml, ArvoresFundasELargasRecusadasSemEstouro)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes = fxSementes("nfe", {"terceiro-itens.xml", "propria-204.xml"});
    fuzz::Mutador mutador(23);
    const int n = fuzz::iteracoes(200);
    for (int i = 0; i < n; ++i) {
        QByteArray entrada = mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        if (i % 50 == 0)  // deep nesting past the reader's limit
            entrada = QByteArray("<a>").repeated(20000 + i) + QByteArray("</a>").repeated(20000 + i);
        fuzz::roda(vigia, QStringLiteral("lexml"), i, entrada, [&] {
            QString erro;
            const auto arvore = LeXml(entrada, &erro);
            return arvore ? Fim::Aceito : Fim::Recusado;
        });
    }
}

// The NFS-e answers the transmitter leaves (national, ABRASF, Castro,
// Equiplano and Betha DPS shapes, and its own error text) bent: the reader takes an
// answer or refuses it, never more.
TEST(FuzzRetornoNFSe, RespostasDoTransmissor)
{
    fuzz::Vigia vigia;
    const std::vector<QByteArray> sementes{
        "<?xml version=\"1.0\"?><NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infNFSe "
        "Id=\"NFS41069022111222333000181000000000000043212603123456\"><nNFSe>4321</nNFSe><cStat>100</cStat>"
        "<dhProc>2026-03-05T10:11:12-03:00</dhProc></infNFSe></NFSe>",
        "<EnviarLoteRpsSincronoResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Protocolo>1</Protocolo><ListaNfse><CompNfse>"
        "<Nfse><InfNfse><Numero>88</Numero><CodigoVerificacao>AB</CodigoVerificacao><DataEmissao>2026-03-05T09:30:00"
        "</DataEmissao></InfNfse></Nfse></CompNfse></ListaNfse><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo>"
        "<Mensagem>x</Mensagem></MensagemRetorno></ListaMensagemRetorno></EnviarLoteRpsSincronoResposta>",
        "<retorno><mensagem><codigo>00001 - Sucesso</codigo></mensagem><numero_nfse>1</numero_nfse><data_nfse>05/03/2026"
        "</data_nfse><hora_nfse>10:39:12</hora_nfse><cod_verificador_autenticidade>A</cod_verificador_autenticidade></retorno>",
        "<es:esEnviarLoteRpsResposta xmlns:es=\"http://www.equiplano.com.br/esnfs\"><mensagemRetorno><listaErros><erro>"
        "<cdMensagem>1</cdMensagem><dsMensagem>m</dsMensagem></erro></listaErros></mensagemRetorno></es:esEnviarLoteRpsResposta>",
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><e:ConsultarStatusDpsEmissaoResposta "
        "xmlns:e=\"http://www.betha.com.br/e-nota-dps\"><e:statusProcessamento>Processado com sucesso</e:statusProcessamento>"
        "<e:protocolo>1</e:protocolo><e:emissao><e:chaveAcesso>4100</e:chaveAcesso><e:numeroNotaFiscal>9</e:numeroNotaFiscal>"
        "</e:emissao><e:listaMensagens><e:mensagem><e:codigo>E1</e:codigo><e:mensagem>m</e:mensagem></e:mensagem>"
        "</e:listaMensagens></e:ConsultarStatusDpsEmissaoResposta></s:Body></s:Envelope>",
    };
    const QStringList nomes{QStringLiteral("K-ret-loterps.xml"), QStringLiteral("K-sitnfserps.xml"), QStringLiteral("K-cannfse.xml"),
                            QStringLiteral("K-ret-loterps.err")};
    fuzz::Mutador mutador(31);
    const int n = fuzz::iteracoes(200);
    int aceitos = 0;
    for (int i = 0; i < n; ++i) {
        const QByteArray entrada = i < int(sementes.size()) ? sementes[static_cast<size_t>(i)]
                                         : mutador.muta(sementes[static_cast<size_t>(i) % sementes.size()], sementes);
        const QString nome = nomes.at(i % nomes.size());
        fuzz::roda(vigia, QStringLiteral("retorno-nfse"), i, entrada, [&] {
            const auto r = exchange::LeRetornoNFSe(entrada, nome);
            if (r)
                ++aceitos;
            return r ? Fim::Aceito : Fim::Recusado;
        });
    }
    EXPECT_GE(aceitos, 4);
}

}  // namespace
