#include "Fixtures.h"
#include "support/Referencias.h"

#include "commercial/UnEtiquetaExpedicao.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using commercial::DadosEtiquetaExpedicao;
using commercial::EnderecoEtiqueta;

namespace {

// The expected stream, written by hand line by line (see its LEIAME.txt).
QByteArray etiquetaEsperada(const QString& nome)
{
    QFile f(testsupport::caminhoFonte("/tests/fixtures/commercial/expedicao/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return "missing " + nome.toLatin1();
    return f.readAll();
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// Volume 2 of 3 of the golden label.
DadosEtiquetaExpedicao etiquetaModelo()
{
    DadosEtiquetaExpedicao d;
    d.volume = 2;
    d.quantidadeVolumes = 3;
    d.pedidoCliente = QStringLiteral(" pc-4471/b ");
    d.numeroNf = QStringLiteral("000123");
    d.rastreamento = QStringLiteral("sx123456785br");
    d.postagem = QDate(2026, 12, 10);
    d.destinatario = {QStringLiteral("Construção Horizonte Ltda"), true, QStringLiteral("Avenida Governador José Malcher de Albuquerque"),
                      QStringLiteral("1500"), QStringLiteral("Bloco B, Sala 1203"), QStringLiteral("São Brás"),
                      QStringLiteral("66063000"), QStringLiteral("Belém"), QStringLiteral("PA")};
    d.remetente = {QStringLiteral("Ferragens Modelo"), true, QStringLiteral("Rua das Acácias"), QStringLiteral("45"), QString(),
                   QStringLiteral("Centro"), QStringLiteral("01010000"), QStringLiteral("São Paulo"), QStringLiteral("SP")};
    return d;
}

// The data of a record of the stream (its prefix of `prefixo` characters
// cut), by the record's prefix.
QString registro(const QByteArray& dpl, const QByteArray& prefixo)
{
    for (const QByteArray& linha : dpl.split('\n'))
        if (linha.startsWith(prefixo))
            return QString::fromLatin1(linha.mid(prefixo.size()).chopped(1));
    return QStringLiteral("<no record>");
}

}  // namespace

TEST(EtiquetaExpedicao, StreamMatchesTheHandWrittenLabel)
{
    EXPECT_EQ(commercial::EtiquetaExpedicaoDPL(etiquetaModelo()), etiquetaEsperada(QStringLiteral("etiqueta_volume_2.dpl")));
}

TEST(EtiquetaExpedicao, RecipientAddressOverTwoLinesOf63)
{
    // The address text is the street + ", Nº 7,  - Centro" (17 characters).
    const QString a47(47, QLatin1Char('A')), a63(63, QLatin1Char('A')), b63(63, QLatin1Char('B'));
    const struct {
        QString rua, linha15, linha16;
    } casos[] = {
        // 63 characters: all on the first line.
        {QString(46, QLatin1Char('A')), QString(46, QLatin1Char('A')) + QStringLiteral(", No 7,  - Centro"), QString()},
        // 64: the last character continues on the second.
        {a47, a47 + QStringLiteral(", No 7,  - Centr"), QStringLiteral("o")},
        // 160: the first 126 characters, the second line's leading blank
        // trimmed, the rest cut.
        {a63 + QStringLiteral(" ") + b63.left(62) + QStringLiteral("CCCC"), a63, b63.left(62)},
    };
    for (const auto& c : casos) {
        DadosEtiquetaExpedicao d = etiquetaModelo();
        d.destinatario.logradouro = c.rua;
        d.destinatario.numero = QStringLiteral("7");
        d.destinatario.complemento.clear();
        d.destinatario.bairro = QStringLiteral("Centro");
        const QByteArray dpl = commercial::EtiquetaExpedicaoDPL(d);
        EXPECT_EQ(registro(dpl, "121200001900005"), c.linha15) << c.rua.size();
        EXPECT_EQ(registro(dpl, "121200001700005"), c.linha16) << c.rua.size();
    }
}

TEST(EtiquetaExpedicao, CodesInCapitalsAndMissingAddressesEmpty)
{
    DadosEtiquetaExpedicao d = etiquetaModelo();
    d.rastreamento = QStringLiteral(" jo987654321br");
    d.pedidoCliente = QStringLiteral("pedido 12 ação");
    d.destinatario.encontrado = false;
    d.remetente.encontrado = false;
    const QByteArray dpl = commercial::EtiquetaExpedicaoDPL(d);
    EXPECT_EQ(registro(dpl, "1E2405002500015B"), QStringLiteral("JO987654321BR"));
    // The order reference: without accents in its text, as typed in capitals
    // in its bar code.
    EXPECT_EQ(registro(dpl, "121200003350210"), QStringLiteral("pedido 12 acao"));
    EXPECT_EQ(registro(dpl, "1E2303000030015B"), QStringLiteral("PEDIDO 12 AÇÃO"));
    // The names stay; every address line is empty.
    EXPECT_EQ(registro(dpl, "121200002100005"), QStringLiteral("Construcao Horizonte Ltda"));
    EXPECT_EQ(registro(dpl, "121100000550005"), QStringLiteral("Ferragens Modelo"));
    for (const char* prefixo : {"121200001900005", "121200001700005", "121200001500005", "1E2305000800015C", "111100000450005",
                                "111100000450230"})
        EXPECT_EQ(registro(dpl, prefixo), QString()) << prefixo;
    EXPECT_EQ(dpl.count("\r\n"), 25);
}

TEST(EtiquetaExpedicao, VolumeWithoutNumberPrintsNoZero)
{
    const struct {
        std::optional<int> volume, quantidade;
        const char* linha;
    } casos[] = {{2, 3, "2 / 3"}, {std::nullopt, std::nullopt, ""}, {4, std::nullopt, "4"}, {std::nullopt, 3, "/ 3"}};
    for (const auto& c : casos) {
        DadosEtiquetaExpedicao d = etiquetaModelo();
        d.volume = c.volume;
        d.quantidadeVolumes = c.quantidade;
        EXPECT_EQ(registro(commercial::EtiquetaExpedicaoDPL(d), "121200003550210"), QString::fromLatin1(c.linha)) << c.linha;
    }
}

namespace {

// Operation 9701 of company 9701 to client 9702 with four volumes: 9711 the
// label's volume, 9712 cancelled, 9713 without the cancellation flag, 9714
// of operation 9703.
class EtiquetaExpedicaoBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        shared::clearSettingValues();
        fixtures::sql({"delete from MOV_NF_EXPEDICAO",
                       "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO in (9701, 9703)",
                       "delete from TAB_MODALIDADE_TRANSPORTE where ID_MODALIDADE_TRANSPORTE in (9701, 9702)",
                       "delete from CAD_END_PESSOA where ID_PESSOA in (9701, 9702)",
                       "delete from CAD_PESSOA where ID_PESSOA in (9701, 9702)",
                       "delete from TAB_CIDADE where ID_CIDADE in (9701, 9702)",
                       "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, "
                       "NM_NATUREZA_INTERNO) values (9701, 2, 'VEN', 'VENDA')",
                       "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9701, 'São Paulo', 'SP')",
                       "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (9702, 'Belém', 'PA')",
                       "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9701, "
                       "'9701', 'Ferragens Modelo Ltda', ' Ferragens Modelo ', 'S')",
                       "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_TRANSPORT) "
                       "values (9702, '9702', 'Construção Horizonte Ltda', 'Construção Horizonte Ltda', 'S', 'S')",
                       // The company's delivery address is not its billing one;
                       // the client's billing address is not its delivery one.
                       "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
                       "NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9701, 9701, '01010000', 9701, 'Rua das Acácias', '45', "
                       "'Centro', 'S', 'N')",
                       "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, "
                       "ST_FATURA, ST_ENTREGA) values (9702, 9701, '02020000', 9701, 'Rua da Entrega', 'Lapa', 'N', 'S')",
                       "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, "
                       "DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA, ST_ENTREGA) values (9703, 9702, '66063000', 9702, "
                       "'Avenida Governador José Malcher de Albuquerque ', ' 1500', 'Bloco B, Sala 1203', 'São Brás', "
                       "'N', 'S')",
                       "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, "
                       "ST_ENTREGA) values (9704, 9702, '03030000', 9701, 'Rua da Fatura', 'S', 'N')",
                       "insert into TAB_MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, NM_MODALIDADE, ID_TRANSPORTADOR, "
                       "CD_PREFIXO, NO_PROXIMO_NUMERO, CD_SUFIXO) values (9701, 'SEDEX', 9702, 'SX', 1, 'BR')",
                       "insert into TAB_MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, NM_MODALIDADE, ID_TRANSPORTADOR, "
                       "CD_PREFIXO, NO_PROXIMO_NUMERO, CD_SUFIXO) values (9702, 'PAC', 9702, 'PC', 1, 'BR')",
                       "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                       "ID_ST_NF, DT_EMISSAO, DS_PEDIDO_CLIENTE) values (9701, 9701, 9701, 9702, 3, '2026-12-09', 'pc-4471/b')",
                       "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, "
                       "ID_ST_NF, DT_EMISSAO) values (9703, 9701, 9701, 9702, 3, '2026-12-09')",
                       "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, "
                       "ST_AR, DS_NUMERO_NF, DT_IMPRESSAO, ID_MODALIDADE_TRANSPORTE, ST_CANCELADA) values (9711, 9701, "
                       "'sx123456785br', 2, 3, 'S', '000123', '2026-12-10', 9701, 'N')",
                       "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, "
                       "ST_AR, DS_NUMERO_NF, DT_IMPRESSAO, ID_MODALIDADE_TRANSPORTE, ST_CANCELADA) values (9712, 9701, "
                       "'PC000000001BR', 1, 3, 'N', '000123', '2026-12-10', 9702, 'S')",
                       "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, "
                       "DS_NUMERO_NF, ID_MODALIDADE_TRANSPORTE) values (9713, 9701, 'AA000000002BR', 3, 3, '000123', 9702)",
                       "insert into MOV_NF_EXPEDICAO (ID_NF_EXPEDICAO, ID_NF_COMERCIO, CD_RASTREAMENTO, NO_VOLUME, QT_VOLUME, "
                       "ID_MODALIDADE_TRANSPORTE, ST_CANCELADA) values (9714, 9703, 'SX000000003BR', 1, 1, 9701, 'N')"});
        shared::mainConnection().IBTransaction.commit();
        lpt1 = pasta.filePath(QStringLiteral("lpt1"));
        dados = pasta.filePath(QStringLiteral("dados"));
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }
    // LPT1 sent to the device file `lpt1`, made empty.
    void configuraImpressora()
    {
        QFile f(lpt1);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Porta1"), QStringLiteral("LPT1"));
        shared::setSettingValue(QStringLiteral("ImpressorasMatriciais/Destino1"), lpt1);
    }
    QString arquivoDados() const { return QDir(dados).filePath(QStringLiteral("etiqueta_expedicao.txt")); }

    QTemporaryDir pasta;
    QString lpt1, dados;
};

TEST_F(EtiquetaExpedicaoBanco, VolumesOfTheOperationByTrackingCodeCancelledToo)
{
    const QList<commercial::VolumeExpedicao> l = commercial::VolumesExpedicao(9701);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].rastreamento, QStringLiteral("AA000000002BR"));
    EXPECT_EQ(l[1].rastreamento, QStringLiteral("PC000000001BR"));
    EXPECT_EQ(l[1].modalidade, QStringLiteral("PAC"));
    EXPECT_EQ(l[2].id, 9711);
    EXPECT_EQ(l[2].volume, 2);
    EXPECT_EQ(l[2].quantidade, 3);
    EXPECT_EQ(l[2].ar, QStringLiteral("S"));
    EXPECT_EQ(l[2].numeroNf, QStringLiteral("000123"));
    EXPECT_EQ(l[2].impressao, QDate(2026, 12, 10));
    EXPECT_EQ(l[2].modalidade, QStringLiteral("SEDEX"));
    EXPECT_TRUE(commercial::VolumesExpedicao(9702).isEmpty());
}

TEST_F(EtiquetaExpedicaoBanco, LabelSentToThePrinterThenTheFileRemoved)
{
    configuraImpressora();
    EXPECT_EQ(commercial::ImprimeEtiquetaExpedicao(9701, 9711, dados), QString());
    const QByteArray esperada = etiquetaEsperada(QStringLiteral("etiqueta_volume_2.dpl"));
    EXPECT_EQ(conteudo(lpt1), esperada);
    EXPECT_FALSE(QFile::exists(arquivoDados()));
    // A second reprint writes the file anew and sends it again.
    EXPECT_EQ(commercial::ImprimeEtiquetaExpedicao(9701, 9711, dados), QString());
    EXPECT_EQ(conteudo(lpt1), esperada + esperada);
    EXPECT_FALSE(QFile::exists(arquivoDados()));
}

TEST_F(EtiquetaExpedicaoBanco, CancelledOrForeignVolumePrintsNothing)
{
    configuraImpressora();
    // Cancelled, without the flag, of another operation, gone.
    for (const auto& [nf, volume] : {std::pair{9701, 9712}, {9701, 9713}, {9701, 9714}, {9701, 9799}}) {
        EXPECT_EQ(commercial::ImprimeEtiquetaExpedicao(nf, volume, dados), QString()) << volume;
        EXPECT_FALSE(commercial::LeEtiquetaExpedicao(nf, volume)) << volume;
    }
    EXPECT_EQ(conteudo(lpt1), QByteArray());
    EXPECT_FALSE(QFile::exists(arquivoDados()));
}

TEST_F(EtiquetaExpedicaoBanco, FailedOutputToldAndTheFileKept)
{
    // No output configured for LPT1.
    const QString semSaida = commercial::ImprimeEtiquetaExpedicao(9701, 9711, dados);
    EXPECT_EQ(semSaida, QStringLiteral("A etiqueta não foi impressa na porta LPT1: nenhuma saída configurada. Verifique a saída "
                                       "configurada para esta porta (ImpressorasMatriciais)."));
    EXPECT_EQ(conteudo(arquivoDados()), etiquetaEsperada(QStringLiteral("etiqueta_volume_2.dpl")));
    // A device that went away: refused with the system's reason.
    configuraImpressora();
    QFile::remove(lpt1);
    const QString semDispositivo = commercial::ImprimeEtiquetaExpedicao(9701, 9711, dados);
    EXPECT_TRUE(semDispositivo.startsWith(QStringLiteral("A etiqueta não foi impressa na porta LPT1: "))) << semDispositivo.toStdString();
    EXPECT_TRUE(QFile::exists(arquivoDados()));
    EXPECT_FALSE(QFile::exists(lpt1));
}

}  // namespace
