#include "../commercial/Fixtures.h"

#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnNFSeBetha.h"
#include "exchange/UnNFSeCastro.h"
#include "exchange/UnNFSeEGoverne.h"
#include "exchange/UnNFSeEquiplano.h"
#include "exchange/UnNFSeFintel.h"
#include "exchange/UnNFSeIndaiatuba.h"
#include "exchange/UnNFSeMunicipal.h"
#include "exchange/UnMonitorRetornoNFSe.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/Referencias.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace exchange;
using platform::ui::Script;

namespace {

const QString kGolden = testsupport::caminhoFonte("/tests/exchange/fixtures/nfse");

QString texto(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The text of the first element of that name ("" when none).
QString tag(const QString& xml, const QString& nome)
{
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(nome));
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// xmllint --noout: empty when well-formed; nullopt when xmllint is missing
// outside CI.
std::optional<QString> bemFormado(const QString& arquivo)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return testsupport::referenciaAusente(QStringLiteral("xmllint"));
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), arquivo});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// The clock time of the moment of writing and the key's random part do
// not belong in a golden file.
QString normaliza(QString xml)
{
    static const QRegularExpression hora(QStringLiteral("T\\d\\d:\\d\\d:\\d\\d"));
    return xml.replace(hora, QStringLiteral("T00:00:00"));
}

using Escritor = std::function<QString(int)>;

// Cities: 9801 Indaiatuba (3520509), 9802 Curitiba (4106902, withheld ISS
// 5 %), 9803 Castro (4104907), 9804 Ponta Grossa (4119905), 9805 Equiplano
// (4101606), 9806 Betha (4100400, 3 %), 9807 São Paulo (3550308).
// Company 98 + n of city 9800 + n (lot counter at 57). Takers: 9821 a
// company of Curitiba (IM, phone, two e-mails), 9822 a person of São Paulo,
// 9823 a company of Ponta Grossa. Services 9831 "1401", 9832 "107", 9833
// "7", 9834 "14.01". Operation types: 9841 plain, 9842 substituting, 9843
// option code 3, 9844 -234, 9845 option code 1.
class NFSeMunicipal : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990102, '2', 'Homologação')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9851, '3', 'Natureza 3')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9852, '6', 'Regime especial')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (9853, '1', 'Natureza 1')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9801, 'INDAIATUBA', 'SP', 3520509)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (9802, 'CURITIBA', 'PR', 4106902, 5)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9803, 'CASTRO', 'PR', 4104907)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9804, 'PONTA GROSSA', 'PR', 4119905)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9805, 'ARAPONGAS', 'PR', 4101606)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (9806, 'ALMIRANTE', 'PR', 4100400, 3)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9807, 'SAO PAULO', 'SP', 3550308)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_INSC_MUNICIPAL, "
            "NO_IE_RG, ID_REGIME_TRIBUTARIO, ID_REGIME_ESPECIAL_TRIBUTACAO, CD_CNAE_FISCAL, PO_ALIQUOTA_ISS) values "
            "(9821, '9821', 'Tomadora & Cia', 'Tomadora', 'J', '11444777000161', '998877', 'IE<1>', null, null, null, null)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values "
            "(9822, '9822', 'Fulano de Tal', 'Fulano', 'F', '12345678909')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_INSC_MUNICIPAL) values "
            "(9823, '9823', 'Cliente PG Ltda', 'Cliente PG', 'J', '22555888000161', '5555')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA, "
            "ST_ENTREGA) values (9821, 9821, '01310100', 9802, 'Rua A', '10', 'Batel', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, "
            "NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9822, 9822, '01000000', 9807, 'Av. Paulista', '1000', 'Sala 5', 'Centro', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA, "
            "ST_ENTREGA) values (9823, 9823, '84000000', 9804, 'Rua PG', '5', 'Centro', 'S', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL) values "
            "(9821, 9821, 'Fone', '(041) 3333-4444', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE) values "
            "(9822, 9821, 'Mail', 'a@x.com; b@x.com', 'S')",
            "update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9830, 'Serviços')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE) "
            "values (9831, 'S1', 'Consultoria', 'Consultoria', 9830, 'UN', '1401')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE) "
            "values (9832, 'S2', 'Análise', 'Análise', 9830, 'UN', '107')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE) "
            "values (9833, 'S3', 'Programa', 'Programa', 9830, 'UN', '7')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE) "
            "values (9834, 'S4', 'Manutenção', 'Manutenção', 9830, 'UN', '14.01')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, DS_SERIE_NF) values (9841, 2, 'SV1', 'Serviço', 99, 'S', 'A1')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, DS_SERIE_NF, ST_NFSE_SUBSTITUTA) values (9842, 2, 'SV2', 'Substituta', 99, 'S', 'A1', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, DS_SERIE_NF, ID_CODIGO_OPERACAO_NFSE) values (9843, 2, 'SV3', 'Natureza 3', 99, 'S', 'A1', 9851)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, DS_SERIE_NF, ID_CODIGO_OPERACAO_NFSE) values (9844, 2, 'SV4', 'Prestador', 99, 'S', 'A1', -234)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, DS_SERIE_NF, ID_CODIGO_OPERACAO_NFSE) values (9845, 2, 'SV5', 'Natureza 1', 99, 'S', 'A1', 9853)",
        });
        const char* cnpjs[] = {"11222333000181", "22333444000181", "33444555000181", "44555666000181", "55666777000181",
                               "66777888000181"};
        for (int n = 1; n <= 6; ++n) {
            fixtures::sql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, "
                                         "NO_CNPJ_CPF, NO_INSC_MUNICIPAL, CD_CNAE_FISCAL, ID_REGIME_ESPECIAL_TRIBUTACAO, "
                                         "PO_ALIQUOTA_ISS) values (%1, '%1', 'Prestadora %2', 'Prest %2', 'J', '%3', 'IM&%2', "
                                         "'62<01>', %4, 2.5)")
                              .arg(9810 + n)
                              .arg(n)
                              .arg(QLatin1String(cnpjs[n - 1]))
                              .arg(n == 2 ? QStringLiteral("9852") : QStringLiteral("null")));
            fixtures::sql(QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, "
                                         "NM_LOGRADOURO, DS_NUMERO, ST_FATURA) values (%1, %1, '80000000', %2, 'Rua Sede', '1', 'S')")
                              .arg(9810 + n)
                              .arg(9800 + n));
        }
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("nfse-municipal"));
        fixtures::limpa({"TAB_TAREFA", "MOV_NFSE", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO"});
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '%1/', ID_AMBIENTE_NFSE = 990102").arg(pasta));
        fixtures::sql("delete from TAB_NUM_DOCUMENTO where ID_EMPRESA between 9811 and 9816");
        for (int n = 1; n <= 6; ++n)
            fixtures::sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, "
                                         "NO_PROXIMO_NUM) values (%1, %1, 95, 57)")
                              .arg(9810 + n));
        fixtures::sql("update CAD_PESSOA set ID_REGIME_TRIBUTARIO = null where ID_PESSOA between 9811 and 9816");
        fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '12345678909' where ID_PESSOA = 9822");
        fixtures::commit();
        setAleatorioChaveDps([] { return 1; });
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // An operation of company 98(10 + n) to the taker with one service
    // line of 100.00 (ISS 5.00, rate 5 %) and the empty NFS-e row the
    // calculation leaves.
    int operacao(int id, int n, int tomador, int natureza = 9841, int servico = 9831)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_END_FATURAMENTO, ID_ST_NF, DT_EMISSAO, "
                                     "ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL, VL_SERVICO, VL_TOTAL_NF, VL_ISS, "
                                     "VL_LIQUIDO, PO_ALIQUOTA_ISS) values (%1, %2, %3, %4, %4, 3, '2026-03-05', 99, 'A1', 15, "
                                     "100.00, 100.00, 5.00, 100.00, 5)")
                          .arg(id)
                          .arg(9810 + n)
                          .arg(natureza)
                          .arg(tomador));
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, "
                                     "ID_SERVICO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO) values (%1, %1, %2, "
                                     "'Consultoria mensal', 1, 100.00, 100.00)")
                          .arg(id)
                          .arg(servico));
        fixtures::sql(QStringLiteral("insert into MOV_NFSE (ID_NF_COMERCIO) values (%1)").arg(id));
        fixtures::commit();
        return id;
    }

    static bool mostrou(const QString& trecho)
    {
        for (const auto& m : Script::shown())
            if (m.text.contains(trecho))
                return true;
        return false;
    }

    QString envio(int n) const
    {
        static const char* cnpjs[] = {"11222333000181", "22333444000181", "33444555000181", "44555666000181",
                                      "55666777000181", "66777888000181"};
        return pasta + QLatin1Char('/') + QLatin1String(cnpjs[n - 1]) + QStringLiteral("/Envio/");
    }

    // Compares with the golden file, the clock time left out.
    void confereGolden(const QString& arquivo, const QString& nome)
    {
        const QString golden = QDir(kGolden).filePath(nome);
        if (!QFile::exists(golden)) {
            const auto falta = testsupport::referenciaAusente(golden);
            if (falta)
                ADD_FAILURE() << falta->toStdString();
            return;
        }
        EXPECT_EQ(normaliza(texto(arquivo)), normaliza(texto(golden))) << nome.toStdString();
    }

    QString pasta;
};

struct CidadeEscritor {
    const char* nome;
    int n;
    Escritor escreve;
    const char* sufixoSubstituta;
    const char* golden;
};

const CidadeEscritor kCidades[] = {
    {"Indaiatuba", 1, GerarNFSeIndaiatuba, "-ped-substnfse.xml", "indaiatuba.xml"},
    {"Curitiba", 2, GerarNFSeEGoverne, "-env-loterps.xml", "curitiba.xml"},
    {"Castro", 3, GerarNFSeCastro, "-ped-substnfse.xml", "castro.xml"},
    {"Ponta Grossa", 4, GerarNFSeFintel, "-env-loterps.xml", "pontagrossa.xml"},
    {"Equiplano", 5, GerarNFSeEquiplano, "-ped-substnfse.xml", "equiplano.xml"},
    {"Betha", 6, GerarNFSeBetha, "-env-loterps.xml", "betha.xml"},
};

}  // namespace

// The RPS's time is the firm's: at 23:30 in Brasília, already 02:30 of the
// next day by the machine's UTC clock, the operation's date is written with
// 23:30.
TEST_F(NFSeMunicipal, RpsTimeIsTheFirmsTimeOfDay)
{
    fixtures::sql("update TAB_PARAMETRO set ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'");
    fixtures::commit();
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    int id = 98300;
    for (const auto& c : kCidades) {
        if (QByteArray(c.nome) == "Indaiatuba" || QByteArray(c.nome) == "Castro")
            continue;  // their layouts state the date alone
        const QString xml = texto(c.escreve(operacao(++id, c.n, 9821)));
        EXPECT_TRUE(xml.contains(QStringLiteral("2026-03-05T23:30:00"))) << c.nome << "\n" << xml.toStdString();
    }
    testsupport::instalaRelogioDoAmbiente();
}

// A person taker whose CPF is stored punctuated: every layout gets its
// digits, under the CPF tag; a CPF with a wrong check digit is refused
// naming the person, before a key, a lot or a file.
TEST_F(NFSeMunicipal, PunctuatedCpfOfTheTakerIsWrittenAsDigits)
{
    fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '123.456.789-09' where ID_PESSOA = 9822");
    fixtures::commit();
    int id = 98400;
    for (const auto& c : kCidades) {
        const QString xml = texto(c.escreve(operacao(++id, c.n, 9822)));
        EXPECT_FALSE(xml.contains(QStringLiteral("123.456"))) << c.nome;
        const bool castro = QByteArray(c.nome) == "Castro";
        const QRegularExpression cpf(castro ? QStringLiteral("<cpfcnpj>12345678909</cpfcnpj>")
                                            : QStringLiteral("<(\\w+:)?Cpf>12345678909</(\\w+:)?Cpf>"));
        if (QByteArray(c.nome) != "Equiplano")  // its taker carries no document
            EXPECT_TRUE(xml.contains(cpf)) << c.nome << "\n" << xml.toStdString();
    }

    fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '123.456.789-00' where ID_PESSOA = 9822");
    fixtures::commit();
    for (const auto& c : kCidades) {
        Script::clearShown();
        operacao(++id, c.n, 9822);
        EXPECT_THROW(c.escreve(id), platform::SilentAbort) << c.nome;
        EXPECT_TRUE(mostrou(QStringLiteral("O CPF ou CNPJ de Fulano de Tal (\"123.456.789-00\")"))) << c.nome;
        EXPECT_EQ(fixtures::le(QStringLiteral("select coalesce(CD_CHAVE_ENVIO_DPS, '') from MOV_NFSE where ID_NF_COMERCIO = %1").arg(id)),
                  QString())
            << c.nome;
    }
}

// Every writer: the request key and a lot of the model-95 counter go onto
// the row the calculation made, the file is named by the key, well formed
// and equal to its golden file; a second print sends the same request.
TEST_F(NFSeMunicipal, EveryWriterRegistersTheRequestAndWritesItsGoldenFile)
{
    int id = 98100;
    for (const auto& c : kCidades) {
        ++id;
        operacao(id, c.n, 9821);
        const QString arquivo = c.escreve(id);
        const QString chave = fixtures::le(QStringLiteral("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = %1").arg(id));
        EXPECT_TRUE(chave.startsWith(QStringLiteral("NFS"))) << c.nome;
        EXPECT_EQ(chave.length(), 53) << c.nome;
        EXPECT_EQ(fixtures::le(QStringLiteral("select CD_CHAVE_ACESSO_NFSE from MOV_NFSE where ID_NF_COMERCIO = %1").arg(id)), chave);
        EXPECT_EQ(fixtures::le(QStringLiteral("select NO_LOTE_NFSE from MOV_NFSE where ID_NF_COMERCIO = %1").arg(id)),
                  QStringLiteral("57"))
            << c.nome;
        EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NFSE where ID_NF_COMERCIO = %1").arg(id)), QStringLiteral("1"));
        EXPECT_EQ(arquivo, envio(c.n) + chave + QStringLiteral("-env-loterps.xml")) << c.nome;
        const QString xml = texto(arquivo);
        EXPECT_TRUE(xml.contains(QStringLiteral("\r\n"))) << c.nome;
        EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << c.nome;
        if (const auto erro = bemFormado(arquivo))
            EXPECT_EQ(*erro, QString()) << c.nome << erro->toStdString();
        confereGolden(arquivo, QString::fromLatin1(c.golden));
        // Printed again: the same key and lot, the counter untouched.
        EXPECT_EQ(c.escreve(id), arquivo);
        EXPECT_EQ(fixtures::le(QStringLiteral("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_EMPRESA = %1").arg(9810 + c.n)),
                  QStringLiteral("58"))
            << c.nome;
    }
}

TEST_F(NFSeMunicipal, SubstitutionNamesTheFileByLayout)
{
    int id = 98200;
    for (const auto& c : kCidades) {
        if (c.n == 6)
            continue;  // Betha has no substitution of its own
        ++id;
        operacao(id, c.n, 9821, 9842);
        const QString arquivo = c.escreve(id);
        EXPECT_TRUE(arquivo.endsWith(QLatin1String(c.sufixoSubstituta))) << c.nome << " " << arquivo.toStdString();
        if (const auto erro = bemFormado(arquivo))
            EXPECT_EQ(*erro, QString()) << c.nome << erro->toStdString();
    }
}

// The common rules of every layout, case by case.
TEST_F(NFSeMunicipal, CommonRulesOfTheFrame)
{
    // Two service lines: the first line's code and description, the
    // operation's totals.
    operacao(98301, 1, 9821);
    fixtures::sql("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, DS_SERVICO_NF, "
                  "VL_TOTAL_SERVICO, VL_OUTROS_TRIBUTOS) values (98399, 98301, 9832, 'Segunda linha', 40.00, 9.99)");
    fixtures::sql("update MOV_NF_COMERCIO set VL_TOTAL_NF = 140.00 where ID_NF_COMERCIO = 98301");
    fixtures::commit();
    QString xml = texto(GerarNFSeIndaiatuba(98301));
    EXPECT_EQ(xml.count(QStringLiteral("<Rps>")), 2);  // the declaration and its RPS identification
    EXPECT_EQ(tag(xml, QStringLiteral("Discriminacao")), QStringLiteral("Consultoria mensal"));
    EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QStringLiteral("14.01"));
    EXPECT_EQ(tag(xml, QStringLiteral("ValorServicos")), QStringLiteral("140.00"));
    EXPECT_FALSE(xml.contains(QStringLiteral("Segunda")));

    // 11 digits Cpf, 14 Cnpj; Simples Nacional and the empty option code.
    operacao(98302, 2, 9822);
    xml = texto(GerarNFSeEGoverne(98302));
    EXPECT_EQ(tag(xml, QStringLiteral("Cpf")), QStringLiteral("12345678909"));
    EXPECT_EQ(tag(xml, QStringLiteral("NaturezaOperacao")), QStringLiteral("1"));
    EXPECT_EQ(tag(xml, QStringLiteral("OptanteSimplesNacional")), QStringLiteral("2"));
    fixtures::sql("update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 9812");
    fixtures::commit();
    operacao(98303, 2, 9821, 9843);
    xml = texto(GerarNFSeEGoverne(98303));
    EXPECT_EQ(tag(xml, QStringLiteral("Cnpj")), QStringLiteral("22333444000181"));  // the lot's
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cnpj>11444777000161</Cnpj>")));
    EXPECT_EQ(tag(xml, QStringLiteral("NaturezaOperacao")), QStringLiteral("3"));
    EXPECT_EQ(tag(xml, QStringLiteral("OptanteSimplesNacional")), QStringLiteral("1"));
    EXPECT_EQ(tag(xml, QStringLiteral("RegimeEspecialTributacao")), QStringLiteral("6"));

    // Texts and inscriptions are escaped, not written as stored.
    xml = texto(GerarNFSeIndaiatuba(98301));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InscricaoMunicipal>IM&amp;1</InscricaoMunicipal>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<CodigoCnae>62&lt;01&gt;</CodigoCnae>")));
}

// A refusal or a failed write leaves nothing in "Envio".
TEST_F(NFSeMunicipal, FailuresLeaveNoFile)
{
    // No service line: refused before any file.
    operacao(98401, 2, 9821);
    fixtures::sql("delete from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 98401");
    fixtures::commit();
    EXPECT_THROW(GerarNFSeEGoverne(98401), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("não tem serviço")));
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE where ID_NF_COMERCIO = 98401 and CD_CHAVE_ENVIO_DPS is not null"),
              QStringLiteral("0"));
    EXPECT_EQ(fixtures::le("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_EMPRESA = 9812"), QStringLiteral("57"));
    EXPECT_TRUE(QDir(envio(2)).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // No lot counter: refused before the key is registered.
    operacao(98402, 3, 9821);
    fixtures::sql("delete from TAB_NUM_DOCUMENTO where ID_EMPRESA = 9813");
    fixtures::commit();
    EXPECT_THROW(GerarNFSeCastro(98402), platform::SilentAbort);
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE where ID_NF_COMERCIO = 98402 and CD_CHAVE_ENVIO_DPS is not null"),
              QStringLiteral("0"));

    // The file cannot take its place: an error, and no partial file.
    operacao(98403, 4, 9823);
    const QString primeiro = GerarNFSeFintel(98403);
    QFile::remove(primeiro);
    ASSERT_TRUE(QDir().mkpath(primeiro));
    EXPECT_THROW(GerarNFSeFintel(98403), std::runtime_error);
    EXPECT_EQ(QDir(envio(4)).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(NFSeMunicipal, AbrasfIndaiatuba)
{
    // A person taker with withheld ISS: IssRetido 2 alone, ValorIss kept.
    operacao(98501, 1, 9822);
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 5.00 where ID_NF_COMERCIO = 98501");
    fixtures::sql("update MOV_NF_COMERCIO_SERVICO set VL_OUTROS_TRIBUTOS = 1.10, VL_OUTROS_TRIBUTOS_EST = 2.20, "
                  "VL_OUTROS_TRIBUTOS_MUN = 0.30 where ID_NF_COMERCIO = 98501");
    fixtures::commit();
    QString xml = texto(GerarNFSeIndaiatuba(98501));
    EXPECT_EQ(tag(xml, QStringLiteral("IssRetido")), QStringLiteral("2"));
    EXPECT_FALSE(xml.contains(QStringLiteral("ResponsavelRetencao")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Intermediario")));
    EXPECT_EQ(tag(xml, QStringLiteral("ValorIss")), QStringLiteral("5.00"));
    EXPECT_EQ(tag(xml, QStringLiteral("ValTotTributos")), QStringLiteral("3.60"));
    EXPECT_EQ(tag(xml, QStringLiteral("Cpf")), QStringLiteral("12345678909"));
    // Another city: the rate always.
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("5.00"));

    // A company taker with withheld ISS: IssRetido 1, ResponsavelRetencao 2,
    // the company as intermediary.
    operacao(98502, 1, 9821);
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 5.00, PO_ALIQUOTA_ISS = 0 where ID_NF_COMERCIO = 98502");
    fixtures::commit();
    xml = texto(GerarNFSeIndaiatuba(98502));
    EXPECT_TRUE(xml.contains(QStringLiteral("<IssRetido>1</IssRetido>\r\n        <ResponsavelRetencao>2</ResponsavelRetencao>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<IdentificacaoIntermediario>\r\n          <CpfCnpj>\r\n            "
                                            "<Cnpj>11222333000181</Cnpj>")))
        << xml.toStdString();
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("0.00"));  // another city, rate 0
    EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QStringLiteral("14.01"));
    EXPECT_EQ(tag(xml, QStringLiteral("CodigoTributacaoMunicipio")), QStringLiteral("1401"));

    // Same city: no rate unless Simples Nacional with a rate.
    fixtures::sql("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (9824, '9824', "
                  "'Vizinha', 'J', '33111222000130')");
    fixtures::sql("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, ST_FATURA, "
                  "ST_ENTREGA) values (9824, 9824, '13330000', 9801, 'Rua I', '2', 'S', 'S')");
    fixtures::commit();
    operacao(98503, 1, 9824, 9841, 9832);
    xml = texto(GerarNFSeIndaiatuba(98503));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Aliquota>")));
    EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QStringLiteral("1.07"));
    fixtures::sql("update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 9811");
    fixtures::commit();
    xml = texto(GerarNFSeIndaiatuba(98503));
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("5.00"));

    // Substitution: the replaced operation's number and series.
    operacao(98504, 1, 9821, 9842);
    fixtures::sql("update MOV_NF_COMERCIO set ID_DOC_ORIGEM = 98502 where ID_NF_COMERCIO = 98504");
    fixtures::sql("update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 9 where ID_NF_COMERCIO = 98502");
    fixtures::commit();
    xml = texto(GerarNFSeIndaiatuba(98504));
    EXPECT_TRUE(xml.contains(QStringLiteral("<SubstituirNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<SubstituicaoNfse Id=\"SUBS_9\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InfPedidoCancelamento Id=\"CANC_9\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<RpsSubstituido>\r\n            <Numero>9</Numero>\r\n            <Serie>A1</Serie>")))
        << xml.toStdString();
    EXPECT_EQ(tag(xml, QStringLiteral("CodigoCancelamento")), QStringLiteral("1"));
}

TEST_F(NFSeMunicipal, CuritibaLot)
{
    // An NF-e of the same origin: the products listed as a deduction.
    operacao(98601, 2, 9821);
    fixtures::sql("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
                  "DT_EMISSAO, ID_MODELO_DOC_FISCAL, NR_NOTA_FISCAL, ID_DOC_ORIGEM) values (98690, 9812, 9841, 9821, 3, "
                  "'2026-03-05', 55, 1234, 98600)");
    fixtures::sql("update MOV_NF_COMERCIO set ID_DOC_ORIGEM = 98600, VL_PRODUTOS = 500.00 where ID_NF_COMERCIO = 98601");
    fixtures::commit();
    const QString xml = texto(GerarNFSeEGoverne(98601));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "            <Discriminacao>\r\n"
        "              {[[Descricao=Consultoria mensal][Quantidade=1.000][ValorUnitario=100.00]]\r\n"
        "               [[Descricao=Produtos conforme nossa NF-e nr. 1234][Quantidade=1.000][ValorUnitario=500.00]"
        "[Deducoes=500.00]]}\r\n"
        "            </Discriminacao>")))
        << xml.toStdString();
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("0.05"));
    EXPECT_EQ(tag(xml, QStringLiteral("NumeroLote")), QStringLiteral("57"));
    EXPECT_EQ(tag(xml, QStringLiteral("Numero")), QStringLiteral("57"));
    EXPECT_EQ(tag(xml, QStringLiteral("ValorDeducoes")), QStringLiteral("500.00"));

    // A person taker with withheld ISS: IssRetido 2, the amount kept.
    operacao(98602, 2, 9822);
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 5.00, PO_ALIQUOTA_ISS = 0 where ID_NF_COMERCIO = 98602");
    fixtures::commit();
    const QString pessoa = texto(GerarNFSeEGoverne(98602));
    EXPECT_EQ(tag(pessoa, QStringLiteral("IssRetido")), QStringLiteral("2"));
    EXPECT_EQ(tag(pessoa, QStringLiteral("ValorIssRetido")), QStringLiteral("5.00"));
    EXPECT_EQ(tag(pessoa, QStringLiteral("Aliquota")), QStringLiteral("0.00"));
    EXPECT_EQ(tag(pessoa, QStringLiteral("Discriminacao")), QStringLiteral("Consultoria mensal"));
    EXPECT_TRUE(pessoa.contains(QStringLiteral("<Complemento>Sala 5</Complemento>")));
}

TEST_F(NFSeMunicipal, CastroDocumentCancellationAndTask)
{
    operacao(98701, 3, 9821, 9844, 9834);
    fixtures::sql("update MOV_NF_COMERCIO set VL_TOTAL_NF = 1234.5, PO_ALIQUOTA_ISS = 2.5 where ID_NF_COMERCIO = 98701");
    fixtures::commit();
    QString xml = texto(GerarNFSeCastro(98701));
    EXPECT_EQ(tag(xml, QStringLiteral("valor_total")), QStringLiteral("1234,50"));
    EXPECT_EQ(tag(xml, QStringLiteral("valor_desconto")), QStringLiteral("0,00"));
    EXPECT_EQ(tag(xml, QStringLiteral("codigo_item_lista_servico")), QStringLiteral("1401"));
    EXPECT_EQ(tag(xml, QStringLiteral("tributa_municipio_prestador")), QStringLiteral("S"));
    EXPECT_EQ(tag(xml, QStringLiteral("logradouro")), QStringLiteral("Rua A,10"));
    EXPECT_EQ(tag(xml, QStringLiteral("aliquota_item_lista_servico")), QStringLiteral("2,5"));
    EXPECT_EQ(tag(xml, QStringLiteral("ie")), QStringLiteral("IE&lt;1&gt;"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<complemento/>")));
    operacao(98702, 3, 9821);
    xml = texto(GerarNFSeCastro(98702));
    EXPECT_EQ(tag(xml, QStringLiteral("tributa_municipio_prestador")), QStringLiteral("N"));
    EXPECT_EQ(tag(xml, QStringLiteral("aliquota_item_lista_servico")), QStringLiteral("5"));

    // The cancellation: municipality 7495 and the reason without accents.
    const QString cancelamento = GerarCancelamentoNFSeCastro(98701, QStringLiteral("Serviço não prestado"));
    const QString chave = fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 98701");
    EXPECT_EQ(cancelamento, envio(3) + chave + QStringLiteral("-ped-cannfse.xml"));
    const QString c = texto(cancelamento);
    EXPECT_TRUE(c.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<nfse>\r\n  <nf>\r\n    <numero>15</numero>")))
        << c.toStdString();
    EXPECT_EQ(tag(c, QStringLiteral("observacao")), QStringLiteral("Servico nao prestado"));
    EXPECT_EQ(tag(c, QStringLiteral("cidade")), QStringLiteral("7495"));
    EXPECT_EQ(tag(c, QStringLiteral("situacao")), QStringLiteral("C"));
    if (const auto erro = bemFormado(cancelamento))
        EXPECT_EQ(*erro, QString()) << erro->toStdString();
    // Without its NFS-e record: refused.
    fixtures::sql("delete from MOV_NFSE where ID_NF_COMERCIO = 98702");
    fixtures::commit();
    EXPECT_THROW(GerarCancelamentoNFSeCastro(98702, QStringLiteral("x")), platform::SilentAbort);

    // The follow-up task, once.
    EXPECT_TRUE(CriarTarefaCancelamentoNFSe(7, 98701));
    EXPECT_FALSE(CriarTarefaCancelamentoNFSe(7, 98701));
    EXPECT_EQ(fixtures::le("select count(*) from TAB_TAREFA where ID_NF_COMERCIO = 98701"), QStringLiteral("1"));
    EXPECT_EQ(fixtures::le("select DS_TAREFA || '|' || ID_PESSOA || '|' || ID_USUARIO_CRIACAO || '|' || ST_COMERCIAL || "
                           "ST_OPERACIONAL || ST_FINANCEIRO from TAB_TAREFA where ID_NF_COMERCIO = 98701"),
              QStringLiteral("Confirmar o cancelamento da NFS-e 15|9821|7|SSN"));
    EXPECT_EQ(fixtures::le("select datediff(day from DH_CRIACAO to DT_AVISO) from TAB_TAREFA where ID_NF_COMERCIO = 98701"),
              QStringLiteral("1"));
}

TEST_F(NFSeMunicipal, PontaGrossaLot)
{
    EXPECT_EQ(ItemListaPontaGrossa(QStringLiteral("107")), QStringLiteral("1.07"));
    EXPECT_EQ(ItemListaPontaGrossa(QStringLiteral("7")), QStringLiteral("0.07"));
    EXPECT_EQ(ItemListaPontaGrossa(QStringLiteral("1401")), QStringLiteral("14.01"));
    EXPECT_EQ(ItemListaPontaGrossa(QStringLiteral("14.01")), QStringLiteral("14.01"));
    EXPECT_THROW(ItemListaPontaGrossa(QStringLiteral("X1")), std::runtime_error);

    // A taker of the company's city with its inscription, ISS not withheld.
    operacao(98801, 4, 9823, 9841, 9834);
    QString xml = texto(GerarNFSeFintel(98801));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LoteRps Id=\"LOTE_57\" Versao=\"2.00\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Rps Id=\"LOTE_57\">")));
    EXPECT_EQ(tag(xml, QStringLiteral("NumeroLote")), QStringLiteral("57"));
    EXPECT_EQ(tag(xml, QStringLiteral("Numero")), QStringLiteral("57"));
    EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QStringLiteral("14.01"));
    EXPECT_EQ(tag(xml, QStringLiteral("IssRetido")), QStringLiteral("2"));
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("2.50"));  // the company's rate
    EXPECT_TRUE(xml.contains(QStringLiteral("<InscricaoMunicipal>5555</InscricaoMunicipal>")));
    EXPECT_EQ(tag(xml, QStringLiteral("RazaoSocial")), QStringLiteral("Cliente PG"));  // the search name
    EXPECT_EQ(tag(xml, QStringLiteral("CodigoMunicipio")), QStringLiteral("4119905"));
    EXPECT_EQ(tag(xml, QStringLiteral("DataEmissao")).left(11), QStringLiteral("2026-03-05T"));
    EXPECT_EQ(tag(xml, QStringLiteral("Competencia")).left(11), QStringLiteral("2026-03-05T"));

    // A taker of another city with an 11-digit CPF, withheld ISS 10.00.
    operacao(98802, 4, 9822, 9841, 9832);
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 10.00 where ID_NF_COMERCIO = 98802");
    fixtures::commit();
    xml = texto(GerarNFSeFintel(98802));
    EXPECT_EQ(tag(xml, QStringLiteral("IssRetido")), QStringLiteral("1"));
    EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QStringLiteral("1.07"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cpf>12345678909</Cpf>")));
    EXPECT_EQ(xml.count(QStringLiteral("<Cnpj>44555666000181</Cnpj>")), 2);  // the lot and the provider
    EXPECT_EQ(xml.count(QStringLiteral("<InscricaoMunicipal>")), 2);
}

TEST_F(NFSeMunicipal, BethaLot)
{
    // A company taker of 14 digits, two e-mails, code 1 in the same city.
    fixtures::sql("update CAD_END_PESSOA set ID_CIDADE = 9806 where ID_END_PESSOA = 9821");
    fixtures::commit();
    operacao(98901, 6, 9821, 9845);
    fixtures::sql("update MOV_NF_COMERCIO set VL_PRODUTOS = 30.00 where ID_NF_COMERCIO = 98901");
    fixtures::commit();
    QString xml = texto(GerarNFSeBetha(98901));
    EXPECT_TRUE(xml.contains(QStringLiteral("<EnviarLoteRpsEnvio xmlns=\"http://www.betha.com.br/e-nota-contribuinte-ws\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LoteRps xmlns=\"\" Id=\"LOTE_57\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<InfRps Id=\"RPS_57\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cnpj>11444777000161</Cnpj>")));
    EXPECT_EQ(tag(xml, QStringLiteral("Email")), QStringLiteral("a@x.com"));
    EXPECT_EQ(tag(xml, QStringLiteral("Telefone")), QStringLiteral("4133334444"));
    EXPECT_EQ(tag(xml, QStringLiteral("NaturezaOperacao")), QStringLiteral("1"));
    EXPECT_EQ(tag(xml, QStringLiteral("ValorDeducoes")), QStringLiteral("30.00"));
    // The rate of ValorIss 5.00 on 100.00, not the delivery city's 3 % of
    // withholding, which does not apply.
    EXPECT_EQ(tag(xml, QStringLiteral("ValorIss")), QStringLiteral("5.00"));
    EXPECT_EQ(tag(xml, QStringLiteral("Aliquota")), QStringLiteral("5.00"));
    // Withheld: the delivery city's rate, with what it withholds.
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 3.00 where ID_NF_COMERCIO = 98901");
    fixtures::commit();
    const QString retido = texto(GerarNFSeBetha(98901));
    EXPECT_EQ(tag(retido, QStringLiteral("Aliquota")), QStringLiteral("3.00"));
    EXPECT_EQ(tag(retido, QStringLiteral("ValorIssRetido")), QStringLiteral("3.00"));
    // A delivery city without a rate: the operation's rate, never 0.00 beside
    // an amount.
    fixtures::sql("update CAD_END_PESSOA set ID_CIDADE = 9807 where ID_END_PESSOA = 9821");
    fixtures::commit();
    EXPECT_EQ(tag(texto(GerarNFSeBetha(98901)), QStringLiteral("Aliquota")), QStringLiteral("5.00"));
    fixtures::sql("update CAD_END_PESSOA set ID_CIDADE = 9806 where ID_END_PESSOA = 9821");
    fixtures::sql("update MOV_NF_COMERCIO set VL_RETENCAO_ISS = 0 where ID_NF_COMERCIO = 98901");
    fixtures::commit();
    EXPECT_EQ(tag(xml, QStringLiteral("OutrasInformacoes")), QStringLiteral("; Link:"));
    EXPECT_EQ(tag(xml, QStringLiteral("Discriminacao")), QStringLiteral("Consultoria mensal; -"));

    // An 11-digit person of another city, no contact; code 1 gives 2, code 3 stays.
    operacao(98902, 6, 9822, 9845);
    fixtures::sql("update CAD_PESSOA set ST_INCLUIR_VALOR_PROD_BASE_ISS = 'S' where ID_PESSOA = 9822");
    fixtures::sql("update MOV_NF_COMERCIO set VL_PRODUTOS = 30.00 where ID_NF_COMERCIO = 98902");
    fixtures::commit();
    xml = texto(GerarNFSeBetha(98902));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Cpf>12345678909</Cpf>")));
    EXPECT_EQ(tag(xml, QStringLiteral("NaturezaOperacao")), QStringLiteral("2"));
    EXPECT_EQ(tag(xml, QStringLiteral("ValorDeducoes")), QStringLiteral("0.00"));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Telefone>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Email>")));
    operacao(98903, 6, 9822, 9843);
    EXPECT_EQ(tag(texto(GerarNFSeBetha(98903)), QStringLiteral("NaturezaOperacao")), QStringLiteral("3"));

    // The sibling NF-e: the two-item description, the zero deduction in both places.
    fixtures::sql("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
                  "DT_EMISSAO, ID_MODELO_DOC_FISCAL, NR_NOTA_FISCAL, ID_DOC_ORIGEM) values (98990, 9816, 9841, 9822, 3, "
                  "'2026-03-05', 55, 321, 98900)");
    fixtures::sql("update MOV_NF_COMERCIO set ID_DOC_ORIGEM = 98900 where ID_NF_COMERCIO = 98902");
    fixtures::commit();
    xml = texto(GerarNFSeBetha(98902));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "            <CodigoCnae>62(01)</CodigoCnae>\r\n            <Discriminacao>\r\n"
        "              {[[Descricao=Consultoria mensal. -][Quantidade=1.000][ValorUnitario=100.00]]\r\n"
        "               [[Descricao=Produtos conforme nossa NF-e nr. 321][Quantidade=1.000][ValorUnitario=30.00]"
        "[Deducoes=0.00]]}\r\n            </Discriminacao>")))
        << xml.toStdString();

    // Other information over 255 characters: cut with a warning.
    fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set TX_MSG_FISCO = '<%1>' where ID_NAT_OPERACAO = 9843")
                      .arg(QString(300, QLatin1Char('x'))));
    fixtures::commit();
    Script::clearShown();
    const QString arquivo = GerarNFSeBetha(98903);
    EXPECT_TRUE(mostrou(QStringLiteral("foi cortado")));
    xml = texto(arquivo);
    const QString outras = tag(xml, QStringLiteral("OutrasInformacoes"));
    // The markup characters of the fiscal message do not reach the file.
    EXPECT_TRUE(outras.startsWith(QStringLiteral("; Dados Adic.: (xxx"))) << outras.toStdString();
    EXPECT_EQ(outras.length(), 255);
    if (const auto erro = bemFormado(arquivo))
        EXPECT_EQ(*erro, QString()) << erro->toStdString();
    fixtures::sql("update TAB_NAT_OPERACAO set TX_MSG_FISCO = null where ID_NAT_OPERACAO = 9843");
    fixtures::sql("update CAD_END_PESSOA set ID_CIDADE = 9802 where ID_END_PESSOA = 9821");
    fixtures::commit();
}

// Equiplano: the envelope, the lot header and the order of the layout.
TEST_F(NFSeMunicipal, EquiplanoEnvelopeAndOrder)
{
    operacao(99001, 5, 9821);
    const QString xml = texto(GerarNFSeEquiplano(99001));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<enviarLoteRpsEnvio xmlns:es=\"http://www.equiplano.com.br/esnfs\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.equiplano.com.br/enfs esRecepcionarLoteRpsEnvio_v01.xsd\">\r\n"
        "  <lote>\r\n    <nrLote>57</nrLote>\r\n    <qtRps>1</qtRps>\r\n    <nrVersaoXml>1</nrVersaoXml>\r\n")))
        << xml.toStdString();
    EXPECT_EQ(xml.count(QStringLiteral("<enviarLoteRpsEnvio")), 1);
    EXPECT_TRUE(xml.trimmed().endsWith(QStringLiteral("</enviarLoteRpsEnvio>")));
    EXPECT_EQ(tag(xml, QStringLiteral("vlAliquota")), QStringLiteral("0.05"));
    EXPECT_EQ(tag(xml, QStringLiteral("nrServicoItem")), QStringLiteral("14"));
    EXPECT_EQ(tag(xml, QStringLiteral("nrServicoSubItem")), QStringLiteral("01"));
    // The order of the layout's elements.
    const char* ordem[] = {"nrRps", "nrEmissorRps", "dtEmissaoRps", "stRps", "tpTributacao", "isIssRetido", "nmTomador",
                           "dsEmail", "nrInscricaoEstadual", "dsEndereco", "nrEndereco", "dsComplemento", "nmBairro",
                           "nmCidadeEstrangeira", "nmPais", "nrTelefone", "nrServicoItem", "nrServicoSubItem", "vlServico",
                           "vlAliquota", "vlDeducao", "dsJustificativaDeducao", "vlBaseCalculo", "vlIssServico",
                           "dsDiscriminacaoServico", "vlTotalRps", "vlLiquidoRps", "vlCofins", "vlCsll", "vlInss", "vlIrrf",
                           "vlPis", "vlIss", "vlAliquotaCofins", "vlAliquotaCsll", "vlAliquotaInss", "vlAliquotaIrrf",
                           "vlAliquotaPis"};
    qsizetype anterior = -1;
    for (const char* e : ordem) {
        const qsizetype p = xml.indexOf(QLatin1Char('<') + QLatin1String(e) + QLatin1Char('>'));
        EXPECT_GT(p, anterior) << e;
        anterior = p;
    }
}

// Indaiatuba's item and Equiplano's item and sub-item come from the same
// code: three or four digits (a point left out) give the item, anything
// else is refused naming the service before a key, a lot or a file.
TEST_F(NFSeMunicipal, ServiceListItemOfIndaiatubaAndEquiplano)
{
    fixtures::sql({"update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, "
                   "DS_UNIDADE, CD_SERVICO_NFE) values (9835, 'S5', 'Suporte', 'Suporte', 9830, 'UN', '72')",
                   "update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, "
                   "DS_UNIDADE, CD_SERVICO_NFE) values (9836, 'S6', 'Treinamento', 'Treinamento', 9830, 'UN', null)",
                   "update or insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, "
                   "DS_UNIDADE, CD_SERVICO_NFE) values (9837, 'S7', 'Instalação', 'Instalação', 9830, 'UN', '7.02')"});
    fixtures::commit();
    struct Caso {
        int servico;
        const char* item;  // Indaiatuba's; nullptr: refused
        const char* nrItem;
        const char* nrSubItem;
        const char* mensagem;  // what the refusal names
    };
    const Caso casos[] = {
        {9831, "14.01", "14", "01", nullptr},
        {9832, "1.07", "1", "07", nullptr},
        {9834, "14.01", "14", "01", nullptr},
        {9837, "7.02", "7", "02", nullptr},
        {9833, nullptr, nullptr, nullptr, "código ISSQN \"7\" do serviço S3 - Programa"},
        {9835, nullptr, nullptr, nullptr, "código ISSQN \"72\" do serviço S5 - Suporte"},
        {9836, nullptr, nullptr, nullptr, "serviço S6 - Treinamento não tem o código ISSQN"},
    };
    int id = 99300;
    for (const Caso& c : casos) {
        for (const int n : {1, 5}) {
            const bool indaiatuba = n == 1;
            const std::string onde = std::to_string(c.servico) + (indaiatuba ? " Indaiatuba" : " Equiplano");
            operacao(++id, n, 9821, 9841, c.servico);
            const auto escreve = [&] { return indaiatuba ? GerarNFSeIndaiatuba(id) : GerarNFSeEquiplano(id); };
            if (!c.item) {
                const qsizetype antes = QDir(envio(n)).entryList(QDir::Files | QDir::Hidden).size();
                Script::clearShown();
                EXPECT_THROW(escreve(), platform::SilentAbort) << onde;
                EXPECT_TRUE(mostrou(QString::fromUtf8(c.mensagem))) << onde;
                EXPECT_TRUE(mostrou(QStringLiteral("1401 para o item 14.01"))) << onde;
                EXPECT_EQ(fixtures::le(QStringLiteral("select count(*) from MOV_NFSE where ID_NF_COMERCIO = %1 and "
                                                      "CD_CHAVE_ENVIO_DPS is not null")
                                           .arg(id)),
                          QStringLiteral("0"))
                    << onde;
                EXPECT_EQ(QDir(envio(n)).entryList(QDir::Files | QDir::Hidden).size(), antes) << onde;
                continue;
            }
            const QString xml = texto(escreve());
            if (indaiatuba) {
                EXPECT_EQ(tag(xml, QStringLiteral("ItemListaServico")), QLatin1String(c.item)) << onde;
            } else {
                EXPECT_EQ(tag(xml, QStringLiteral("nrServicoItem")), QLatin1String(c.nrItem)) << onde;
                EXPECT_EQ(tag(xml, QStringLiteral("nrServicoSubItem")), QLatin1String(c.nrSubItem)) << onde;
            }
        }
    }
}

// "Imprimir" reaches every municipal writer through the dispatcher once
// the program registers them; Castro's cancellation too.
TEST_F(NFSeMunicipal, RegisteredWithTheDispatcher)
{
    escritoresNFSe() = {};
    cancelamentosNFSe() = {};
    InstalaNFSeMunicipal();
    const EscritoresNFSe& e = escritoresNFSe();
    EXPECT_TRUE(e.indaiatuba && e.betha && e.equiplano && e.castro && e.egoverne && e.fintel);
    EXPECT_TRUE(static_cast<bool>(cancelamentosNFSe().castro));
    operacao(99101, 2, 9821);
    e.egoverne(99101, false);
    const QString chave = fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 99101");
    EXPECT_TRUE(QFile::exists(envio(2) + chave + QStringLiteral("-env-loterps.xml")));
    escritoresNFSe() = {};
    cancelamentosNFSe() = {};
}

// The cancellation of a Curitiba NFS-e goes under its access key; the
// monitor finds the request by that key and writes the cancellation.
TEST_F(NFSeMunicipal, MonitorAppliesACancellationAnsweredByTheAccessKey)
{
    operacao(99201, 2, 9821);
    GerarNFSeEGoverne(99201);
    fixtures::sql("update MOV_NFSE set CD_CHAVE_ACESSO_NFSE = 'NFSACESSO99201', CD_VERIFICACAO_NFSE = 'V1' where ID_NF_COMERCIO = 99201");
    fixtures::commit();
    const QString arquivo = GerarCancelamentoNFSeArquivo(99201, 4106902);
    ASSERT_EQ(arquivo, envio(2) + QStringLiteral("NFSACESSO99201-ped-cannfse.xml"));
    const QString retorno = pasta + QStringLiteral("/22333444000181/Retorno/");
    // The transmitter names the answer after the request: "-cannfse.xml".
    QFile f(retorno + QStringLiteral("NFSACESSO99201-cannfse.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CancelarNfseResposta xmlns=\"http://isscuritiba.curitiba.pr.gov.br/iss/"
            "nfse.xsd\"><Cancelamento><Confirmacao Id=\"C1\"><Pedido><InfPedidoCancelamento><IdentificacaoNfse><Numero>9821"
            "</Numero></IdentificacaoNfse><CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
            "<DataHoraCancelamento>2026-03-06T08:00:00</DataHoraCancelamento></Confirmacao></Cancelamento></CancelarNfseResposta>");
    f.close();
    EXPECT_EQ(ProcessaRetornoNFSe(shared::mainConnection().IBDezeridi, f.fileName()), ResultadoRetornoNFSe::Aplicado);
    EXPECT_EQ(fixtures::le("select DH_AUTORIZACAO_CANCEL_NFSE from MOV_NFSE where ID_NF_COMERCIO = 99201"),
              QStringLiteral("06/03/2026 08:00:00"));
}


// The frame writes a layout's table as nested elements: a group left out
// takes what is under it, an empty element closes itself, the item list
// goes a line an item; a table that skips a level is refused.
TEST(NFSeLayout, TableBecomesNestedElements)
{
    constexpr auto G = ElementoNFSe::Grupo;
    const QByteArray texto = TextoLayoutNFSe(
        QStringLiteral("<?xml version=\"1.0\"?>"),
        {{0, "Raiz", QStringLiteral("a=\"1\""), true, G},
         {1, "Fora", {}, false, G},
         {2, "Dentro", QStringLiteral("x")},
         {1, "Grupo", {}, true, G},
         {2, "Texto", QStringLiteral("<a> & \"b\"")},
         {2, "Omitido", QStringLiteral("y"), false},
         {2, "Vazio", {}, true, ElementoNFSe::Vazio},
         {1, "Lista", {}, true, ElementoNFSe::Itens, {QStringLiteral("[[A=1]]"), QStringLiteral("[[B=2]]")}},
         {1, "Fim", QString()}});
    EXPECT_EQ(texto, QByteArray("<?xml version=\"1.0\"?>\r\n"
                                "<Raiz a=\"1\">\r\n"
                                "  <Grupo>\r\n"
                                "    <Texto>&lt;a&gt; &amp; &quot;b&quot;</Texto>\r\n"
                                "    <Vazio/>\r\n"
                                "  </Grupo>\r\n"
                                "  <Lista>\r\n"
                                "    {[[A=1]]\r\n"
                                "     [[B=2]]}\r\n"
                                "  </Lista>\r\n"
                                "  <Fim></Fim>\r\n"
                                "</Raiz>\r\n"));
    EXPECT_THROW(TextoLayoutNFSe(QString(), {{0, "Raiz", {}, true, G}, {2, "Neto", QStringLiteral("x")}}), std::logic_error);
}
