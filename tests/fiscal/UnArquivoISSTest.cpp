#include "fiscal/UnArquivoISS.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace fiscal::iss;
using testsupport::dec;

TEST(ArquivoISSCampos, NameRateAndPreviousMonth)
{
    EXPECT_EQ(NomeArquivoISS(3, 2025), QStringLiteral("PMC_03_2025.TXT"));
    EXPECT_EQ(NomeArquivoISS(12, 2024), QStringLiteral("PMC_12_2024.TXT"));
    const struct {
        const char* aliquota;
        const char* campo;
    } casos[] = {{"2.5", "02,5"}, {"5", "0005"}, {"2", "0002"}, {"3.75", "3,75"}, {"0", "0000"}, {"12.5", "12,5"}};
    for (const auto& c : casos)
        EXPECT_EQ(AliquotaISS(dec(c.aliquota)), QString::fromLatin1(c.campo)) << c.aliquota;
    EXPECT_EQ(AliquotaISS(std::nullopt), QStringLiteral("0000"));
    EXPECT_EQ(MesAnteriorISS(QDate(2025, 1, 15)), QStringLiteral("12/2024"));
    EXPECT_EQ(MesAnteriorISS(QDate(2025, 3, 31)), QStringLiteral("02/2025"));
}

DadosArquivoISS dadosBase()
{
    DadosArquivoISS d;
    d.empresa = {QStringLiteral("12.345-6"), QStringLiteral("11222333000181"), QStringLiteral("Serviços Ação Ltda"), 10};
    d.mes = 3;
    d.ano = 2025;
    return d;
}

TEST(ArquivoISSLinhas, EmptyMonthGivesHeaderAndTrailer)
{
    const QStringList l = LinhasArquivoISS(dadosBase());
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].size(), 402);
    EXPECT_EQ(l[0].left(25), QStringLiteral("H000012345611222333000181"));
    EXPECT_EQ(l[0].mid(36, 100).trimmed(), QStringLiteral("Serviços Ação Ltda"));
    EXPECT_EQ(l[0].mid(136, 7), QStringLiteral("N032025"));
    EXPECT_EQ(l[0].right(7), QStringLiteral("000000."));
    EXPECT_EQ(l[1].size(), 396);
    EXPECT_EQ(l[1].left(9), QStringLiteral("T00000003"));
    EXPECT_EQ(l[1].mid(9, 60), QString(60, QLatin1Char('0')));
    EXPECT_EQ(l[1].mid(69, 326), QString(326, QLatin1Char(' ')));
    EXPECT_TRUE(l[1].endsWith(QLatin1Char('.')));
    DadosArquivoISS teste = dadosBase();
    teste.teste = true;
    EXPECT_EQ(LinhasArquivoISS(teste)[0].mid(136, 1), QStringLiteral("T"));
}

DocumentoISS documento(const char* cnpjCpf, const char* valor, int cidade)
{
    DocumentoISS d;
    d.dtEmissao = QDate(2025, 3, 7);
    d.nrNotaFiscal = 42;
    d.serie = QStringLiteral("A1");
    d.tpDocIss = 1;
    d.vlServico = dec(valor);
    d.inscMunicipal = QStringLiteral("98.765-4");
    d.cnpjCpf = QString::fromLatin1(cnpjCpf);
    d.nome = QStringLiteral("José Conceição");
    d.aliquotaIss = dec("2.5");
    d.logradouro = QStringLiteral("Rua São João");
    d.numero = QStringLiteral("100");
    d.complemento = QStringLiteral("  sala 3 do prédio principal com nome longo");
    d.bairro = QStringLiteral("Centro");
    d.cidade = QStringLiteral("Curitiba");
    d.uf = QStringLiteral("PR");
    d.cep = QStringLiteral("80010000");
    d.idCidade = cidade;
    return d;
}

TEST(ArquivoISSLinhas, DocumentLinesFieldByField)
{
    DadosArquivoISS dados = dadosBase();
    DocumentoISS cancelada = documento("", "0", 0);
    dados.canceladas.push_back(cancelada);
    dados.emitidos.push_back(documento("12345678901", "1234.56", 10));  // CPF
    dados.emitidos.push_back(documento("11222333000181", "0.44", 10));  // CNPJ
    dados.emitidos.push_back(documento("123.456.789-01", "0.01", 10));  // CPF typed with its mask
    DocumentoISS semDoc = documento("", "1", 10);
    semDoc.aliquotaIss = dec("5");
    dados.emitidos.push_back(semDoc);
    DocumentoISS retido = documento("11222333000181", "100", 10);  // same city, PIS retained
    retido.retencaoPis = dec("0.01");
    dados.recebidos.push_back(retido);
    dados.recebidos.push_back(documento("11222333000181", "50.5", 99));  // elsewhere, nothing retained
    QStringList l = LinhasArquivoISS(dados);
    ASSERT_EQ(l.size(), 9);
    // The masked CPF is written as its digits, in the CPF's place.
    EXPECT_EQ(l[4].mid(76, 25), QStringLiteral("0000000000000012345678901"));
    l.removeAt(4);

    const QString c = l[1];
    EXPECT_EQ(c.size(), 396);
    EXPECT_EQ(c.left(28), QStringLiteral("C0703202500000042        A1 "));
    EXPECT_EQ(c.right(7), QStringLiteral("000001."));

    const QString e = l[2];
    EXPECT_EQ(e.size(), 397);
    EXPECT_EQ(e.left(36), QStringLiteral("E0703202500000042        1A1 N      "));
    EXPECT_EQ(e.mid(36, 30), QStringLiteral("000000000123456000000000000000"));
    EXPECT_EQ(e.mid(66, 10), QStringLiteral("0000987654"));
    EXPECT_EQ(e.mid(76, 25), QStringLiteral("0000000000000012345678901"));
    EXPECT_EQ(l[3].mid(76, 25), QStringLiteral("1122233300018100000000000"));
    EXPECT_EQ(l[4].mid(76, 25), QString(25, QLatin1Char('0')));
    EXPECT_EQ(e.mid(101, 100).trimmed(), QStringLiteral("José Conceição"));
    EXPECT_EQ(e.mid(206, 50).trimmed(), QStringLiteral("Rua São João"));
    EXPECT_EQ(e.mid(256, 6), QStringLiteral("100   "));
    EXPECT_EQ(e.mid(262, 20), QStringLiteral("sala 3 do prédio p  "));
    EXPECT_EQ(e.mid(332, 46), QStringLiteral("Curitiba") + QString(36, QLatin1Char(' ')) + QStringLiteral("PR"));
    EXPECT_EQ(e.mid(378, 19), QStringLiteral("8001000000000202,5."));
    EXPECT_EQ(l[4].right(5), QStringLiteral("0005."));

    const QString r = l[5];
    EXPECT_EQ(r.size(), 396);
    EXPECT_EQ(r.left(35), QStringLiteral("R0703202500000042        1A1 RD    "));
    EXPECT_EQ(r.mid(35, 15), QStringLiteral("000000000010000"));
    EXPECT_EQ(r.mid(385, 11), QStringLiteral("00000602,5."));  // the sixth line
    EXPECT_EQ(l[6].mid(29, 2), QStringLiteral("NF"));

    // Count: 1 + 4 + 2 document lines + 3; totals in cents, issued and received apart.
    const QString t = l[7];
    EXPECT_EQ(t.size(), 396);
    EXPECT_EQ(t.left(69), QStringLiteral("T00000010") + QStringLiteral("000000000123601") + QString(15, QLatin1Char('0'))
                              + QStringLiteral("000000000015050") + QString(15, QLatin1Char('0')));

    // A two-digit type shifts the rest of the line.
    DadosArquivoISS longo = dadosBase();
    DocumentoISS d = documento("", "1", 10);
    d.tpDocIss = 12;
    longo.emitidos.push_back(d);
    EXPECT_EQ(LinhasArquivoISS(longo)[1].size(), 398);
}

TEST(ArquivoISSLinhas, Windows1252WithAccentsAndCrLf)
{
    const QByteArray b = BytesArquivoISS({QStringLiteral("Hção."), QStringLiteral("T.")});
    EXPECT_EQ(b, QByteArray("H\xe7\xe3o.\r\nT.\r\n"));
}

// The company 12601 in Curitiba, a client in Curitiba with a CPF, a provider
// elsewhere with a CNPJ, a service sale type and a service purchase type.
class ArquivoISSBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('PR', 'PARANA', 1, 41)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12601, 'CURITIBA', 'PR', 4106902)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (12602, 'LONDRINA', 'PR', 4113700)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_INSC_MUNICIPAL)"
            " values (12601, '26', 'J', 'Serviços Ação Ltda', 'ACAO', 'S', '11222333000181', '12.345-6')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, PO_ALIQUOTA_ISS)"
            " values (12602, '27', 'F', 'José Conceição', 'JOSE', 'N', '12345678901', 2.5)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, PO_ALIQUOTA_ISS)"
            " values (12603, '28', 'J', 'Prestadora Ltda', 'PREST', 'N', '44555666000199', 5)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12601, 12601, 12601, '80010000', 'RUA XV', '1', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12602, 12602, 12601, '80020000', 'RUA SÃO JOÃO', '10', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO, ST_FATURA)"
            " values (12603, 12603, 12602, '86010000', 'AV HIGIENOPOLIS', '5', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_TP_DOC_ISS)"
            " values (12601, '5933', 'SERVICO', 2, '5933', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_TP_DOC_ISS)"
            " values (12602, '1933', 'SERVICO TOMADO', 1, '1933', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_TP_DOC_ISS)"
            " values (12603, '5102', 'VENDA', 2, '5102', 0)",
        });
        auto nota = [](int id, int natureza, int parte, int situacao, const char* dia, int numero, const char* servico) {
            return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, DS_SERIE_NF, NR_NOTA_FISCAL, VL_PRODUTOS,"
                                  " VL_SERVICO, VL_TOTAL_NF) values (%1, 12601, %2, %3, %4, '%5', '%5', 2, '1', %6, 0, %7, %7)")
                .arg(id)
                .arg(natureza)
                .arg(parte)
                .arg(situacao)
                .arg(QLatin1String(dia))
                .arg(numero)
                .arg(QLatin1String(servico));
        };
        testsupport::execute({
            nota(12601, 12601, 12602, 3, "2025-03-05", 101, "1000.50"),  // issued
            nota(12602, 12601, 12602, 4, "2025-03-06", 102, "300"),      // cancelled
            nota(12603, 12602, 12603, 2, "2025-03-10", 555, "250.25"),   // received
            nota(12604, 12603, 12602, 3, "2025-03-11", 103, "99"),       // no ISS type
            nota(12605, 12601, 12602, 3, "2025-02-27", 100, "10"),       // February
            "update MOV_NF_COMERCIO set VL_RETENCAO_PIS = 0.01 where ID_NF_COMERCIO = 12603",
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(ArquivoISSBanco, MarchFileFromTheDatabase)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("arquivo-iss"));
    auto& tr = shared::mainConnection().IBTransaction;
    const QString arquivo = GeraArquivoISS(tr, 12601, 3, 2025, false, pasta);
    EXPECT_EQ(QDir::cleanPath(arquivo), QDir::cleanPath(pasta + QStringLiteral("/EDI/ISS/PMC_03_2025.TXT")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6);  // five lines and the empty rest after the last CR LF
    EXPECT_TRUE(linhas[5].isEmpty());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(linhas[i].endsWith(".\r")) << i;
    EXPECT_EQ(linhas[0].size(), 403);
    EXPECT_TRUE(linhas[0].startsWith("H000012345611222333000181"));
    EXPECT_TRUE(linhas[1].startsWith("C0603202500000102"));
    EXPECT_TRUE(linhas[2].startsWith("E0503202500000101        11  N"));
    EXPECT_EQ(linhas[2].mid(36, 15), QByteArray("000000000100050"));
    EXPECT_EQ(linhas[2].mid(76, 25), QByteArray("0000000000000012345678901"));
    EXPECT_EQ(linhas[2].mid(101, 15), QByteArray("Jos\xe9 Concei\xe7\xe3o "));
    EXPECT_EQ(linhas[2].mid(206, 12), QByteArray("RUA S\xc3O JO\xc3O"));
    EXPECT_EQ(linhas[2].mid(332, 10), QByteArray("CURITIBA  "));
    EXPECT_EQ(linhas[2].right(6), QByteArray("02,5.\r"));
    EXPECT_TRUE(linhas[3].startsWith("R1003202500000555        21  RF"));
    EXPECT_EQ(linhas[3].mid(75, 25), QByteArray("4455566600019900000000000"));
    EXPECT_EQ(linhas[3].right(6), QByteArray("0005.\r"));
    EXPECT_TRUE(linhas[4].startsWith("T00000006000000000100050000000000000000000000000025025"));

    // Then February: only its document, the earlier file left as it was.
    const QString fevereiro = GeraArquivoISS(tr, 12601, 2, 2025, true, pasta);
    QFile g(fevereiro);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QList<QByteArray> lf = g.readAll().split('\n');
    ASSERT_EQ(lf.size(), 4);
    EXPECT_EQ(lf[0].mid(136, 7), QByteArray("T022025"));
    EXPECT_TRUE(lf[1].startsWith("E2702202500000100"));
    EXPECT_TRUE(QFile::exists(arquivo));

    // An empty month.
    QFile v(GeraArquivoISS(tr, 12601, 4, 2025, false, pasta));
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll().count('\n'), 2);

    // A company without municipal registration is refused before any file.
    testsupport::execute({"update CAD_PESSOA set NO_INSC_MUNICIPAL = null where ID_PESSOA = 12601"});
    const QString semInscricao = testsupport::workFolder(QStringLiteral("arquivo-iss-sem-im"));
    try {
        GeraArquivoISS(tr, 12601, 3, 2025, false, semInscricao);
        ADD_FAILURE() << "no refusal";
    } catch (const ErroArquivoISS& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Linha H, empresa"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(semInscricao + QStringLiteral("/EDI/ISS/PMC_03_2025.TXT")));
}

}  // namespace
