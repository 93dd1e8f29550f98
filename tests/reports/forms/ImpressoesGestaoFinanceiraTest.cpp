#include "finance/UnBaixaLote.h"
#include "finance/UnGestaoFinanceiraRelatorios.h"
#include "platform/db/Sql.h"
#include "reports/forms/UnBorderoPagtoRecebto.h"
#include "reports/forms/UnRelBorderoDocumentoFinanceiro.h"
#include "reports/forms/UnRelReciboAgrupadoRecebto.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

// The grouped receipt, the documents bordereau and the settlement
// bordereau as PDF, read back with pdftotext as a user would see them.
namespace {

using platform::Decimal;
using platform::db::MemoryTable;

QString igU(const char* s) { return QString::fromUtf8(s); }
QVariant igDec(const char* s) { return QVariant::fromValue(Decimal::fromSql(QLatin1String(s))); }

void igLinha(MemoryTable& mt, const std::map<QString, QVariant>& valores)
{
    std::vector<QVariant> linha(mt.fields().size());
    for (const auto& [campo, valor] : valores)
        linha[size_t(mt.fieldIndex(campo))] = valor;
    mt.append(linha);
}

// The PDF's text with runs of blanks and line breaks made one blank, so a
// wrapped sentence reads as one phrase.
QString igTexto(TfrmRelatorioPadrao& r, const QString& arquivo)
{
    r.SalvaPdf(arquivo);
    // The first page as a picture, for a look, when asked.
    if (const QString fotos = qEnvironmentVariable("ERP_TELAS_PNG"); !fotos.isEmpty() && QDir().mkpath(fotos))
        testsupport::pdfPageImage(arquivo, 1, 60).save(QDir(fotos).filePath(QFileInfo(arquivo).baseName() + QStringLiteral(".png")));
    return testsupport::pdfText(arquivo).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// The firm (with its billing address in São Paulo and main phone), a client
// with a CNPJ, a supplier with an 11-digit CPF and a payer without a number.
class ImpressoesGestao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG,"
            " NM_WEB_SITE) values (1, 'FIRMA MODELO LTDA', 'FIRMA', 'S', 'J', '11222333000181', '123456', 'www.firma.com')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF)"
            " values (9301, 'CLIENTE BOM LTDA', 'CLIENTE', 'J', '44555666000199')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
            " values (9302, 'JOAO FORNECEDOR', 'JOAO', 'F', '12345678909', '998877')",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA)"
            " values (9303, 'SEM DOCUMENTO', 'SEM', 'F')",
            "update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9301, 'LOTE', 1)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9301, 'SAO PAULO', 'SP', 3550308)",
            "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
            " DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA) values (9301, 1, '01310100', 9301, 'AV PAULISTA', '1000', 'SALA 5',"
            " 'BELA VISTA', 'S')",
            "update or insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, NM_E_MAIL,"
            " ST_FONE_PRINCIPAL) values (9301, 1, 'RECEPCAO', '1133334444', 'contato@firma.com', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }

    // Receipt of two documents (150,00 and 50,00) of one person and kind.
    static finance::DadosReciboAgrupado recibo(int pessoa, int tipo)
    {
        MemoryTable mt;
        finance::PreparaResultadoGestao(mt);
        for (const char* valor : {"150", "50"})
            igLinha(mt, {{QStringLiteral("id_empresa"), 1},
                         {QStringLiteral("id_pessoa"), pessoa},
                         {QStringLiteral("id_tp_mov_financ"), tipo},
                         {QStringLiteral("dt_baixa"), QDate(2025, 3, 10)},
                         {QStringLiteral("vlbaixa"), igDec(valor)},
                         {QStringLiteral("documento"), QStringLiteral("DOC") + QLatin1String(valor)},
                         {QStringLiteral("dtemissao"), QDate(2025, 2, 1)},
                         {QStringLiteral("vencimento"), QDate(2025, 3, 1)},
                         {QStringLiteral("ds_motivo_financ"), QStringLiteral("VENDAS")}});
        return finance::MontaReciboAgrupado(tr(), mt, QStringLiteral("RECIBO"), QDate(2025, 4, 1));
    }

    QTemporaryDir pasta;
};

TEST_F(ImpressoesGestao, ReciboAgrupado)
{
    // Receivables: the firm's letterhead and signature, the client pays.
    TfrmRelReciboAgrupadoRecebto receber(recibo(9301, 2));
    const QString r = igTexto(receber, pasta.filePath(QStringLiteral("receber.pdf")));
    for (const char* t : {"FIRMA MODELO LTDA", "AV PAULISTA, n° 1000 - SALA 5 - BELA VISTA", "CEP: 01.310-100", "SAO PAULO - SP",
                          "Fone: 1133334444", "CNPJ: 11.222.333/0001-81", "Inscr.Est.: 123456", "RECIBO", "200,00",
                          "Recebemos de CLIENTE BOM LTDA", "Duzentos Reais", "DOC150", "DOC50", "SAO PAULO, 10 de Março de 2025."})
        EXPECT_TRUE(r.contains(igU(t))) << t << "\n" << r.toStdString();
    // The signature under the text is the firm's.
    EXPECT_GT(r.lastIndexOf(QStringLiteral("FIRMA MODELO LTDA")), r.indexOf(QStringLiteral("10 de Mar")));

    // Payables: no letterhead, the supplier signs; 11 digits read as a CPF.
    TfrmRelReciboAgrupadoRecebto pagar(recibo(9302, 1));
    const QString p = igTexto(pagar, pasta.filePath(QStringLiteral("pagar.pdf")));
    EXPECT_FALSE(p.contains(QStringLiteral("AV PAULISTA"))) << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("Fone:")));
    EXPECT_TRUE(p.contains(QStringLiteral("Recebemos de FIRMA MODELO LTDA")));
    EXPECT_GT(p.lastIndexOf(QStringLiteral("JOAO FORNECEDOR")), p.indexOf(QStringLiteral("RECIBO")));
    EXPECT_TRUE(p.contains(QStringLiteral("123.456.789-09")));
    // The supplier as issuer of a letterhead gets "CPF:" and "RG:".
    const finance::DadosReciboAgrupado comCabecalho = [] {
        finance::DadosReciboAgrupado d = recibo(9302, 1);
        d.cabecalho = true;
        return d;
    }();
    TfrmRelReciboAgrupadoRecebto cpf(comCabecalho);
    const QString c = igTexto(cpf, pasta.filePath(QStringLiteral("cpf.pdf")));
    EXPECT_TRUE(c.contains(QStringLiteral("CPF: 123.456.789-09"))) << c.toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("RG: 998877")));

    // A payer without CNPJ/CPF: the name, then the amount.
    const finance::DadosReciboAgrupado semNumero = recibo(9303, 2);
    EXPECT_TRUE(semNumero.texto.startsWith(QStringLiteral(" Recebemos de SEM DOCUMENTO, a importância de Duzentos Reais")))
        << semNumero.texto.toStdString();
    TfrmRelReciboAgrupadoRecebto sem(semNumero);
    EXPECT_TRUE(igTexto(sem, pasta.filePath(QStringLiteral("sem.pdf"))).contains(QStringLiteral("SEM DOCUMENTO, a importância")));
    for (const QString& arquivo : {QStringLiteral("receber.pdf"), QStringLiteral("pagar.pdf")})
        EXPECT_EQ(testsupport::pdfInfo(pasta.filePath(arquivo)).value(QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(ImpressoesGestao, BorderoDeDocumentos)
{
    const struct {
        const char* caso;
        std::vector<std::pair<int, const char*>> documentos;
        std::vector<const char*> presentes, ausentes;
    } casos[] = {
        {"only payables", {{1, "300"}, {1, "200"}}, {"REC = 0,00", "PAG = 500,00", "500,00 (D)", "N1 300,00 PAG", "Vistos", "Autorizado por:"},
         {"RAC =", "RSM ="}},
        {"equal totals", {{2, "250"}, {1, "250"}}, {"REC = 250,00", "PAG = 250,00", "0,00 (C)", "N1 250,00 REC", "N2 250,00 PAG"}, {"RAC =", "(D)"}},
    };
    for (const auto& c : casos) {
        MemoryTable mt;
        finance::PreparaResultadoGestao(mt);
        int n = 0;
        for (const auto& [tipo, valor] : c.documentos)
            igLinha(mt, {{QStringLiteral("id_tp_mov_financ"), tipo},
                         {QStringLiteral("valor"), igDec(valor)},
                         {QStringLiteral("SG_TP_MOV_FINANC"), tipo == 1 ? QStringLiteral("PAG") : QStringLiteral("REC")},
                         {QStringLiteral("credordevedor"), QStringLiteral("PESSOA %1").arg(++n)},
                         {QStringLiteral("documento"), QStringLiteral("N%1").arg(n)}});
        TfrmRelBorderoDocumentoFinanceiro b(finance::MontaBorderoDocumentos(mt, igU("Borderô de Documentos")));
        const QString t = igTexto(b, pasta.filePath(QStringLiteral("bordero.pdf")));
        for (const char* s : c.presentes)
            EXPECT_TRUE(t.contains(igU(s))) << c.caso << ": " << s << "\n" << t.toStdString();
        for (const char* s : c.ausentes)
            EXPECT_FALSE(t.contains(igU(s))) << c.caso << ": " << s;
    }
}

// The settlement bordereau of a batch of 2,000 documents, read by their ids
// in blocks; without an account movement no account block.
TEST_F(ImpressoesGestao, BorderoDaBaixaEmLote)
{
    testsupport::execute({
        "delete from MOV_FINANCEIRO where ID_FINANCEIRO between 500001 and 502000",
        "execute block as declare i integer = 1; begin while (i <= 2000) do begin"
        " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO,"
        " DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, DS_HISTORICO, ID_SITUACAO_COBRANCA) values (500000 + :i, 'L' || :i, 1, 9302, 1, 9301,"
        " '2025-01-01', '2025-02-01', '2025-02-01', 1, 1, 'LOTE ' || :i, 0); i = i + 1; end end",
    });
    QList<int> ids;
    for (int i = 1; i <= 2000; ++i)
        ids << 500000 + i;
    const std::vector<finance::LinhaBordero> linhas = finance::LinhasBordero(tr(), ids);
    ASSERT_EQ(linhas.size(), 2000u);
    EXPECT_EQ(linhas.back().documento, QStringLiteral("L2000"));
    finance::DadosBordero d = finance::MontaDadosBordero(1, linhas);
    d.qtdeDocumentos = QStringLiteral("2000");
    d.valorTotal = QStringLiteral("2.000,00");
    TfrmBorderoPagtoRecebto semConta(d);
    const QString t = igTexto(semConta, pasta.filePath(QStringLiteral("lote.pdf")));
    for (const char* s : {"Borderô de Pagamento", "Fornecedor", "L1", "L2000", "Ref:", "LOTE 2000", "RESUMO DOS LANÇAMENTOS",
                          "2.000,00", "Vistos", "Pagamento Autorizado por:"})
        EXPECT_TRUE(t.contains(igU(s))) << s;
    EXPECT_FALSE(t.contains(igU("LANÇAMENTO EM CONTA CORRENTE")));

    // With the account movement, the account block.
    d.linhas.resize(3);
    d.contaCorrente = true;
    d.nomeConta = QStringLiteral("BANCO TESTE");
    d.agencia = QStringLiteral("12345");
    d.conta = QStringLiteral("67890-1");
    TfrmBorderoPagtoRecebto comConta(d);
    const QString c = igTexto(comConta, pasta.filePath(QStringLiteral("conta.pdf")));
    for (const char* s : {"LANÇAMENTO EM CONTA CORRENTE", "BANCO TESTE", "12345", "67890-1"})
        EXPECT_TRUE(c.contains(igU(s))) << s << "\n" << c.toStdString();
    tr().rollback();
}

}  // namespace
