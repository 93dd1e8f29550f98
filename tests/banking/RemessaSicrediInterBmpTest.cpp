#include "banking/UnRemessa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The generation screen's run for Sicredi (models 8 and 16), Banco Inter
// (model 20) and BMP (model 19) accounts: the files against stored
// references written with a fixed clock, their names, the marks and what
// the run refuses.
namespace {

using platform::ui::Script;

QString rsiU(const char* s) { return QString::fromUtf8(s); }

QByteArray rsiLe(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Account 1 (agency 0165, account 623-8, beneficiary 123, 3 % interest,
// 2 % fine) held by company 1 (person code 1234); company 4 is a second own
// company with a billing address; debtor 2 has a collection address.
class RemessaNovosBancos : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("remessas-novos"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        QDir programa(platform::programFolder());
        programa.cdUp();
        programa.mkpath(QStringLiteral("Dados"));
        testsupport::execute({
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_CONTA"),
            QStringLiteral("delete from CAD_END_PESSOA"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("delete from TAB_CIDADE"),
            QStringLiteral("update or insert into FIX_EDI_INSTRUCOES_COBRANCA values (45, 1, 6, 'Protestar')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')"),
            QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'CURITIBA', 'PR')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (1, '1234', 'Comércio Ação Ltda', 'EMPRESA', 'S', 'J', '11222333000181')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (4, 'Filial Indústria', 'Filial', 'S', 'J', '44555666000199')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF)"
                           " values (2, 'José da Silva', 'José da Silva', 'N', 'F', '12345678901')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " DS_COMPLEMENTO, NM_BAIRRO, ST_COBRANCA) values (2, 2, '01310100', 1, 'Rua das Flores', '100', 'ap 3',"
                           " 'Centro', 'S')"),
            QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO,"
                           " DS_COMPLEMENTO, NM_BAIRRO, ST_FATURA) values (4, 4, '80010000', 2, 'Av Brasil', '500', 'sala 2',"
                           " 'Centro', 'S')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA,"
                           " DV_CONTA, CD_CEDENTE, CD_CARTEIRA, CD_APLICACAO, ST_IMPRIME_BOLETO, PO_JUROS, PO_MULTA, NO_PROX_REMESSA,"
                           " NO_PROXIMO_NUM) values (1, 'COBRANCA', 1, '748', '0165', '02', '623', '8', '123', '1', '2', 'E', 3, 2,"
                           " 40, 1)"),
        });
        platform::db::exec(shared::mainConnection().IBTransaction,
                           QStringLiteral("update CAD_CONTA set DS_DIRETORIO_ENVIO = :p where ID_CONTA = 1"),
                           {{QStringLiteral("p"), pasta}});
        commit();
        Script::clearShown();
        shared::setDesktopHooks({[](const QUrl&) { return true; }, {}});
    }

    void TearDown() override
    {
        shared::setDesktopHooks({});
        DatabaseSuite::TearDown();
    }

    static void commit() { shared::mainConnection().IBTransaction.commit(); }

    static void modelo(int modelo, const char* banco, const char* descricao, const QString& extra = {})
    {
        testsupport::execute({
            QStringLiteral("update or insert into FIX_MODELO_COB_BANCO (ID_MODELO_COB_BANCO, CD_BANCO, DS_MODELO_COB_BANCO)"
                           " values (%1, '%2', '%3')")
                .arg(modelo)
                .arg(QLatin1String(banco), QLatin1String(descricao)),
            QStringLiteral("update CAD_CONTA set ID_MODELO_COB_BANCO = %1, CD_BANCO = '%2'%3 where ID_CONTA = 1")
                .arg(modelo)
                .arg(QLatin1String(banco), extra),
        });
    }

    // Title `id` of company `empresa`, due 20/10/2025, with nosso número `nn`.
    static void titulo(int id, const QString& nn, int empresa = 1, const char* valor = "1234.50", const QString& extra = {},
                       const QString& valores = {})
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_SITUACAO_COBRANCA, ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA,"
                                             " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_TP_PAGTO, ST_EDI_GERAR_ARQUIVO, DT_EMISSAO,"
                                             " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_CONTA, NO_DOCUMENTO, NO_DOC_COBRANCA,"
                                             " CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO%6)"
                                             " values (1, %1, 2, %2, 1, 2, -2, 'S', '2025-10-01', '2025-10-20', %3, %3, 1,"
                                             " 'D%1', '%4', '03', 'N'%5)")
                                  .arg(id)
                                  .arg(empresa)
                                  .arg(QLatin1String(valor), nn, valores, extra)});
    }

    static std::string marca(int id)
    {
        return testsupport::readValue(QStringLiteral("select ST_EDI_GERAR_ARQUIVO || '/' || coalesce(NO_EDI_ARQUIVO_COB, 0) from"
                                                     " MOV_FINANCEIRO where ID_FINANCEIRO = %1")
                                          .arg(id))
            .toStdString();
    }

    static QString gera(const QDate& hoje, bool responde = true)
    {
        banking::PedidoRemessa p;
        p.idConta = 1;
        p.conta = QStringLiteral("COBRANCA");
        p.dtFim = hoje;
        p.dtFimTexto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
        p.empresa = QStringLiteral("<Todas>");
        p.hoje = hoje;
        p.agora = QTime(16, 15, 15);
        if (responde)
            Script::queueAnswer(platform::ui::No);
        return banking::geraRemessa(p, {});
    }

    // The file against its stored reference, byte for byte.
    static void confereReferencia(const QString& caminho, const char* referencia)
    {
        const QString ref = testsupport::caminhoFonte("/tests/fixtures/banking/") + QLatin1String(referencia);
        if (!QFile::exists(ref)) {
            if (const auto falta = testsupport::referenciaAusente(ref))
                FAIL() << falta->toStdString();
            return;
        }
        EXPECT_EQ(rsiLe(caminho).toStdString(), rsiLe(ref).toStdString()) << "written: " << caminho.toStdString();
    }

    QString pasta;
};

const QDate rsiOutubro(2025, 10, 7);

TEST_F(RemessaNovosBancos, Sicredi240NomeDoDiaEReferencia)
{
    modelo(8, "748", "SICREDI CNAB 240");
    titulo(100, QStringLiteral("25/200031-7"), 4, "1234.50", QStringLiteral(", ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1"),
           QStringLiteral(", 45, 5"));
    titulo(101, QStringLiteral("05/200032-5"), 1, "100");
    titulo(102, QStringLiteral("25200033"), 1, "100");
    commit();
    const QString caminho = gera(rsiOutubro);
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("00123O07.CRM")));
    EXPECT_TRUE(QFile::exists(platform::joinPath(pasta, QStringLiteral("00123O07.LOG"))));
    EXPECT_EQ(marca(100), "N/40");
    EXPECT_EQ(marca(101), "N/40");
    EXPECT_EQ(marca(102), "S/0");
    confereReferencia(caminho, "sicredi240/00123O07.CRM");
    const QString log = QString::fromLatin1(rsiLe(platform::joinPath(pasta, QStringLiteral("00123O07.LOG"))));
    EXPECT_TRUE(log.contains(rsiU("Nosso número fora do padrão")));

    // The second file of the day: RM2 and LG2.
    titulo(103, QStringLiteral("25/200034-1"), 1, "100");
    commit();
    EXPECT_EQ(gera(rsiOutubro), platform::joinPath(pasta, QStringLiteral("00123O07.RM2")));
    EXPECT_TRUE(QFile::exists(platform::joinPath(pasta, QStringLiteral("00123O07.LG2"))));
    EXPECT_EQ(marca(103), "N/41");
}

TEST_F(RemessaNovosBancos, Sicredi400Referencia)
{
    modelo(16, "748", "SICREDI CNAB 400");
    titulo(100, QStringLiteral("25/200031-7"), 4, "1234.50", QStringLiteral(", ID_EDI_INSTRUCOES_COBRANCA_1, NO_EDI_DIAS_INSTRUCAO_1"),
           QStringLiteral(", 45, 5"));
    titulo(101, QStringLiteral("25/200032-5"), 1, "100");
    commit();
    const QString caminho = gera(rsiOutubro);
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("00123O07.CRM")));
    EXPECT_EQ(marca(100), "N/40");
    confereReferencia(caminho, "sicredi400/00123O07.CRM");
}

TEST_F(RemessaNovosBancos, InterReferencia)
{
    modelo(20, "077", "INTER CNAB 400", QStringLiteral(", ST_IMPRIME_BOLETO = 'B', CD_CARTEIRA = '112', CD_CONTA = '1234567'"));
    titulo(100, QString(), 1, "950");
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set VL_DOCUMENTO = 1000, DS_EDI_INSTRUCOES_COBRANCA ="
                                         " 'Não receber após 30 dias' || ascii_char(13) || ascii_char(10) || 'Juros ao dia'"
                                         " where ID_FINANCEIRO = 100")});
    titulo(101, QString(), 4, "100");
    commit();
    const QString caminho = gera(rsiOutubro);
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CI400_001_0000040.rem")));
    EXPECT_TRUE(QFile::exists(platform::joinPath(pasta, QStringLiteral("CI400_001_0000040.log"))));
    EXPECT_EQ(marca(100), "N/40");
    EXPECT_EQ(marca(101), "N/40");
    confereReferencia(caminho, "inter/CI400_001_0000040.rem");
}

TEST_F(RemessaNovosBancos, BmpReferenciaENomeJaUsado)
{
    modelo(19, "274", "BMP CNAB 400", QStringLiteral(", CD_CARTEIRA = '112', CD_AGENCIA = '0001', CD_CONTA = '1234567'"));
    titulo(100, QStringLiteral("12345678901-2"), 1, "950");
    titulo(101, QStringLiteral("12345678902-0"), 4, "100");
    commit();
    const QString caminho = gera(rsiOutubro);
    EXPECT_EQ(caminho, platform::joinPath(pasta, QStringLiteral("CG0710202512340.rem")));
    EXPECT_TRUE(QFile::exists(platform::joinPath(pasta, QStringLiteral("CG0710202512340.log"))));
    confereReferencia(caminho, "bmp/CG0710202512340.rem");

    // File 50 of the same day would take the same name: refused before any mark.
    testsupport::execute({QStringLiteral("update CAD_CONTA set NO_PROX_REMESSA = 50 where ID_CONTA = 1")});
    titulo(102, QStringLiteral("12345678903-9"), 1, "100");
    commit();
    const QByteArray antes = rsiLe(caminho);
    EXPECT_THROW(gera(rsiOutubro, false), platform::SilentAbort);
    EXPECT_TRUE(Script::shown().back().text.contains(rsiU("já existe na pasta")));
    EXPECT_EQ(marca(102), "S/0");
    EXPECT_EQ(rsiLe(caminho), antes);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_PROX_REMESSA from CAD_CONTA where ID_CONTA = 1")).toStdString(), "50");
}

// HSBC through the whole run: an account whose boletos the bank prints
// sends a title that already holds a short number and the titles of a
// payer with two billing contacts, each with zeros as nosso número.
TEST_F(RemessaNovosBancos, HsbcBancoImprimeEnviaTodosOsTitulos)
{
    modelo(3, "399", "HSBC CNAB 400",
           QStringLiteral(", CD_AGENCIA = '1234', CD_CONTA = '76543', DV_CONTA = '21', CD_CEDENTE = '12345', CD_CARTEIRA = '1',"
                          " ST_IMPRIME_BOLETO = 'B'"));
    titulo(120, QStringLiteral("123"), 1, "100");
    titulo(121, QString(), 1, "200");
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set NO_DOC_COBRANCA = null where ID_FINANCEIRO = 121"),
                          QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                                         " values (1, 2, 'Ana', 'S')"),
                          QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA)"
                                         " values (2, 2, 'Bruno', 'S')")});
    commit();
    const QString caminho = gera(rsiOutubro);
    ASSERT_FALSE(caminho.isEmpty());
    const QStringList linhas = QString::fromLatin1(rsiLe(caminho)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Header, two details, trailer: each detail carries its title's id in
    // the company's field (038-062) and eleven zeros at 063-073.
    ASSERT_EQ(linhas.size(), 4) << rsiLe(caminho).toStdString();
    QStringList ids;
    for (const QString& l : linhas.mid(1, 2)) {
        EXPECT_EQ(l.size(), 400);
        EXPECT_EQ(l.left(1), QStringLiteral("1"));
        EXPECT_EQ(l.mid(62, 11), QStringLiteral("00000000000"));
        ids << l.mid(37, 25).trimmed();
    }
    EXPECT_EQ(ids, (QStringList{QStringLiteral("120"), QStringLiteral("121")}));
    EXPECT_EQ(marca(120), "N/40");
    EXPECT_EQ(marca(121), "N/40");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NO_DOC_COBRANCA from MOV_FINANCEIRO where ID_FINANCEIRO = 120")), QStringLiteral("123"));
    const QString log = QString::fromLatin1(rsiLe(platform::joinPath(pasta, QFileInfo(caminho).completeBaseName() + QStringLiteral(".LOG"))));
    EXPECT_FALSE(log.contains(QStringLiteral("Nosso n"))) << log.toStdString();
}

}  // namespace
