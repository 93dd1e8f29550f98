#include "../commercial/Fixtures.h"

#include "commercial/UnDespachoImpressao.h"
#include "exchange/UnAcompanhamentoNFe.h"
#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace exchange;
using platform::ui::Script;

namespace {

const char* const kChaveAcomp = "NFe35260311222333000181550010000000101000000010";

struct ImpressoraAcomp : ImpressoraDANFE {
    QList<QStringList> chamadas;
    bool inicia = true;
    bool imprime(const QStringList& p) override
    {
        chamadas << p;
        return inicia;
    }
};

// What the outcome did to the operation.
struct OperacaoGravada : OperacaoCancelada {
    QList<int> situacoes;
    QStringList cancelamentos;
    int habilitou = 0;
    QStringList avisos;
    void statusNF(int s) override { situacoes << s; }
    void cancelarDocumento(const QString& t, bool) override { cancelamentos << t; }
    void habilitaCancelamento() override { ++habilitou; }
    void avisa(const QString& a) override { avisos << a; }
};

QString leTexto(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Company 9501 (SP, issuing NF-e), recipient 9503, carrier 9504; operation
// type 9540 (NF-e, 2 copies, DANFE configured per series); operation 9550
// of March 2026, series 1, number 10, with its NF-e row.
class SeguimentoNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_NFE, NO_INSC_MUNICIPAL, CT_EMPRESA) "
            "values (9501, '9501', 'Nossa', '11222333000181', 'S', '12345', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (9503, '9503', 'Cliente')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9501, 'São Paulo', 'SP', 3550308)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values "
            "(9501, 9501, '01001000', 9501, 'Rua A', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_CONFIG_UNIDANFE, QT_COPIAS, ID_MODELO_DOC) values (9540, 2, 'NX', 'Venda', 55, 'S', "
            "'S', 'S', 2, 1)",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990102, '2', 'Homologação')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990201, '1', 'Normal')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990203, '3', 'SCAN')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990205, '5', 'FS-DA')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990206, '6', 'SVC-AN')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("acompanhamento-nfe"));
        QDir().mkpath(pasta + QStringLiteral("/servidor"));
        QFile ini(pasta + QStringLiteral("/servidor/servidor.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.close();
        const QString caminhoIni = ini.fileName();
        shared::setServerIniSource([caminhoIni] { return caminhoIni; });
        fixtures::limpa({"MOV_NFE", "MOV_NF_COMERCIO", "CAD_CONTATO_PESSOA"});
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/uninfe/', ID_FUSO_HORARIO = -284, "
                                     "ST_HORARIO_DE_VERAO = 'N', ST_ENVIAR_NFE_EMPRESA = 'N', ST_ENVIAR_NFE_CONTAB = 'N', "
                                     "ST_ENVIAR_NFE_TRANSP = 'N', ID_FORMA_EMISSAO_NFE = 990201")
                          .arg(pasta));
        fixtures::sql(
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL) values (9550, 9501, 9540, 9503, 2, '2026-03-05', 55, "
            "'1', 10)");
        fixtures::commit();
        shared::networkTimeSettings().servers.clear();
        impressora = std::make_shared<ImpressoraAcomp>();
        setImpressoraDANFE(impressora);
        Script::install();
        Script::clearShown();
        IniciaMonitorRetornosNFe();
        QDir().mkpath(pasta + QStringLiteral("/uninfe"));
        const bool valido = ValidarParametrosNFe(9501, true);
        for (const auto& m : Script::shown())
            ADD_FAILURE() << m.text.toStdString();
        ASSERT_TRUE(valido);
        for (const QString& p : PastasTrocaNFe(9501))
            QDir().mkpath(p);
        QDir().mkpath(envio());
        Script::clearShown();
    }
    void TearDown() override
    {
        ParaMonitorRetornosNFe();
        setImpressoraDANFE(nullptr);
        shared::networkTimeSettings() = shared::defaultNetworkTimeSettings();
        shared::setServerIniSource(nullptr);
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // The NF-e row of the operation: codes (0: NULL) and protocols.
    static void registro(int stNfe, int stCancel = 0, const char* protCancel = nullptr, int forma = 990201,
                         const char* chave = kChaveAcomp)
    {
        fixtures::limpa({"MOV_NFE"});
        const auto codigo = [](int c) { return c ? QString::number(c) : QStringLiteral("null"); };
        fixtures::sql(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, NO_PROTOCOLO_NFE, "
                                     "ID_AMBIENTE_NFE, ID_FORMA_EMISSAO_NFE, CD_ST_NFE, CD_ST_CANCEL_NFE, NO_PROT_CANCEL_NFE) "
                                     "values (9550, 9550, %1, '135260000000001', 990102, %2, %3, %4, %5)")
                          .arg(chave ? QStringLiteral("'%1'").arg(QLatin1String(chave)) : QStringLiteral("null"))
                          .arg(forma)
                          .arg(codigo(stNfe), codigo(stCancel),
                               protCancel ? QStringLiteral("'%1'").arg(QLatin1String(protCancel)) : QStringLiteral("null")));
        fixtures::commit();
    }
    QString envio() const { return pasta + QStringLiteral("/uninfe/11222333000181/Envio/"); }
    QString autorizado() const
    {
        return pasta + QStringLiteral("/uninfe/11222333000181/Enviado/Autorizados/202603/") + QLatin1String(kChaveAcomp)
               + QStringLiteral("-procnfe.xml");
    }
    void criaAutorizado() const
    {
        QDir().mkpath(QFileInfo(autorizado()).path());
        QFile f(autorizado());
        f.open(QIODevice::WriteOnly);
        f.write("<nfeProc/>");
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto& s : Script::shown())
            m << s.text;
        return m;
    }
    static int consultasNoLog()
    {
        return fixtures::le(QStringLiteral("select tx_log_processo from mov_nfe where id_nfe = 9550"))
            .count(QStringLiteral("Gerada uma consulta da situação da NF-e"));
    }

    QString pasta;
    std::shared_ptr<ImpressoraAcomp> impressora;
};

const QString kDenegada = QStringLiteral(
    "Esta NF-e foi DENEGADA pela SEFAZ. Entre em contato com o seu cliente para informar sobre esta ocorrência. Esta NF-e "
    "ficará registrada no sistema como CANCELADA e não poderá ser utilizada para o transporte da mercadoria.");
const QString kNaoAutorizada =
    QStringLiteral("O uso desta NFe não foi autorizado pela SEFA do seu estado.\rVerifique o motivo e tome as ações necessárias.");
const QString kCancelRecusado = QStringLiteral(
    "O cancelamento desta NFe não foi homologado pela SEFA do seu estado.\rVerifique o motivo e tome as ações necessárias.");
const QString kAtraso = QStringLiteral("Houve um atraso no retorno da Receita Estadual. Tente imprimir novamente");

TEST_F(SeguimentoNFe, SituationQueryNamedByTheKeyAndValid)
{
    registro(0);
    const QString arquivo = GerarConsultaSituacaoNFe(QLatin1String(kChaveAcomp));
    EXPECT_EQ(arquivo, envio() + QLatin1String(kChaveAcomp + 3) + QStringLiteral("-ped-sit.xml"));
    const QString xml = leTexto(arquivo);
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n  <chNFe>") + QLatin1String(kChaveAcomp + 3) + QStringLiteral("</chNFe>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpAmb>2</tpAmb>")));
    EXPECT_EQ(consultasNoLog(), 1);
    const auto erro = testsupport::validaEsquema(arquivo, testsupport::caminhoFonte("/../shared/xsd/nfe-v4_0/consSitNFe_v4.00.xsd"));
    if (erro) {
        EXPECT_EQ(*erro, QString());
    }
    // A key the register does not know writes nothing: it would carry no environment.
    QFile::remove(arquivo);
    EXPECT_EQ(GerarConsultaSituacaoNFe(QStringLiteral("NFe35260311222333000181550010000000991000000010")), QString());
    EXPECT_TRUE(QDir(envio()).isEmpty());
}

// "Consultar Situação na Sefaz" opens the details only on a consult
// written: not with the monitor stopped, nor when no consult could be made
// (a register without its environment).
TEST_F(SeguimentoNFe, TheSituationConsultOpensTheDetailsOnlyOnAConsultWritten)
{
    QStringList abertas;
    const auto abreAntes = commercial::telasOperacao().abre;
    commercial::telasOperacao().abre = [&](const QString& classe, const QVariantMap&, bool) {
        abertas << classe;
        return true;
    };
    const QString arquivo = envio() + QLatin1String(kChaveAcomp + 3) + QStringLiteral("-ped-sit.xml");
    struct Caso {
        const char* nome;
        bool monitor;
        int ambiente;
        bool escrito;
        const char* aviso;  // the last message, empty when none
    } casos[] = {
        {"monitor_stopped", false, 990102, false, "O monitor dos documentos fiscais está desligado nesta estação."},
        {"no_environment", true, 0, false, "Não foi possível gerar a consulta da situação da NF-e."},
        {"written", true, 990102, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registro(0);
        if (!c.ambiente)
            fixtures::sql("update MOV_NFE set ID_AMBIENTE_NFE = null where ID_NFE = 9550");
        fixtures::commit();
        if (!c.monitor)
            ParaMonitorRetornosNFe();
        QFile::remove(arquivo);
        abertas.clear();
        Script::clearShown();
        try {
            ConsultaSituacaoNFe(9550);
        } catch (const platform::SilentAbort&) {
        }
        if (!c.monitor)
            IniciaMonitorRetornosNFe();
        EXPECT_EQ(QFileInfo::exists(arquivo), c.escrito);
        EXPECT_EQ(abertas, c.escrito ? QStringList{QStringLiteral("TfrmDetalhesNFe")} : QStringList());
        const QStringList m = mensagens();
        if (*c.aviso) {
            ASSERT_FALSE(m.isEmpty());
            EXPECT_TRUE(m.back().startsWith(QString::fromUtf8(c.aviso))) << m.back().toStdString();
        } else {
            EXPECT_EQ(m, QStringList());
        }
    }
    commercial::telasOperacao().abre = abreAntes;
}

// The follow-up of one request: codes of the register, the ticks of timer 1
// until it closes the dialog, then the outcome.
TEST_F(SeguimentoNFe, FollowUpOutcomes)
{
    struct Caso {
        const char* nome;
        QString acao;
        bool acionado, cancelar, danfeCancelada;
        int stNfe, stCancel;
        const char* protCancel;
        QDate hoje;
        bool fechaNoTick;
        int impressoes;
        QList<int> situacoes;
        int cancelamentos;
        QStringList mensagens;
        QString motivo;  // mov_nf_comercio.id_motivo_cancel_nfe afterwards ("null": none)
    };
    const QDate hoje(2026, 3, 6);
    const Caso casos[] = {
        {"100 during an issue", "imprimir", true, false, true, 100, 0, nullptr, hoje, true, 1, {3}, 0, {}, "null"},
        {"301 denial", "imprimir", true, false, true, 301, 0, nullptr, hoje, true, 0, {4}, 1, {kDenegada}, "-308"},
        {"302 on 9 September 2024", "imprimir", true, false, true, 302, 0, nullptr, QDate(2024, 9, 9), false, 0, {}, 0,
         {kNaoAutorizada}, "null"},
        {"135 while cancelling", "cancelar", false, true, true, 100, 135, "135260000000002", hoje, true, 1, {4}, 1, {}, "null"},
        {"cancellation refused", "cancelar", false, true, true, 100, 222, nullptr, hoje, false, 0, {}, 0, {kCancelRecusado},
         "null"},
        // The details of a calculated document whose NF-e was authorised
        // after its follow-up ended: issued, nothing printed from here.
        {"100 found by the details", "detalhe", false, false, false, 100, 0, nullptr, hoje, false, 0, {3}, 0, {}, "null"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registro(c.stNfe, c.stCancel, c.protCancel);
        fixtures::sql("update MOV_NF_COMERCIO set ID_MOTIVO_CANCEL_NFE = null where ID_NF_COMERCIO = 9550");
        fixtures::commit();
        criaAutorizado();
        impressora->chamadas.clear();
        Script::clearShown();
        EstadoAcompanhamentoNFe estado{c.acao, c.acionado, c.cancelar, c.danfeCancelada};
        OperacaoGravada operacao;
        exchange::AcompanhamentoNFe a(9550, estado, operacao);
        a.inicia();
        EXPECT_EQ(a.tickAcompanhamento(c.hoje), c.fechaNoTick);
        EXPECT_EQ(a.tickAcompanhamento(c.hoje), c.fechaNoTick);  // a second tick prints nothing more
        EXPECT_EQ(impressora->chamadas.size(), c.impressoes);
        EXPECT_TRUE(a.podeFechar(c.hoje));
        EXPECT_EQ(operacao.situacoes, c.situacoes);
        EXPECT_EQ(operacao.cancelamentos.size(), c.cancelamentos);
        EXPECT_EQ(mensagens(), c.mensagens);
        EXPECT_EQ(fixtures::le(QStringLiteral("select id_motivo_cancel_nfe from mov_nf_comercio where id_nf_comercio = 9550")),
                  c.motivo);
        if (c.stNfe == 100 && c.acao == QLatin1String("imprimir")) {
            EXPECT_FALSE(estado.imprimirAcionado);
            EXPECT_EQ(operacao.habilitou, 1);
        }
        if (c.stCancel == 135) {
            EXPECT_TRUE(impressora->chamadas.value(0).contains(QStringLiteral("CANCELADA=1")));
        }
    }
}

TEST_F(SeguimentoNFe, DuplicateAnswersBecomeSituationQueries)
{
    OperacaoGravada operacao;
    {
        SCOPED_TRACE("204: one query, the delay text, closed");
        registro(204);
        EstadoAcompanhamentoNFe estado{QStringLiteral("imprimir"), true, false, false};
        exchange::AcompanhamentoNFe a(9550, estado, operacao);
        a.inicia();
        const QDateTime t0(QDate(2026, 3, 6), QTime(10, 0));
        EXPECT_TRUE(a.tickDuplicidade(t0));
        EXPECT_FALSE(a.tickDuplicidade(t0.addSecs(5)));
        EXPECT_EQ(consultasNoLog(), 1);
        EXPECT_EQ(mensagens(), QStringList{kAtraso});
        EXPECT_TRUE(QFileInfo::exists(envio() + QLatin1String(kChaveAcomp + 3) + QStringLiteral("-ped-sit.xml")));
    }
    {
        SCOPED_TRACE("573 for three minutes: one query a minute");
        registro(100, 573);
        EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, true, false};
        exchange::AcompanhamentoNFe a(9550, estado, operacao);
        a.inicia();
        const QDateTime t0(QDate(2026, 3, 6), QTime(10, 0));
        for (int s = 0; s < 180; s += 5)
            EXPECT_FALSE(a.tickDuplicidade(t0.addSecs(s)));
        EXPECT_EQ(consultasNoLog(), 3);
    }
}

TEST_F(SeguimentoNFe, AuthorisedDanfeParametersAndMissingFile)
{
    registro(100);
    const QString de60 = QString(50, QLatin1Char('a')) + QStringLiteral("@empresa.b");
    ASSERT_EQ(de60.size(), 60);
    for (const QString& email : {de60, de60 + QLatin1Char('r')}) {
        SCOPED_TRACE(email.size());
        fixtures::limpa({"CAD_CONTATO_PESSOA"});
        fixtures::sql(QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, "
                                     "ST_EMAIL_NFE) values (9501, 9503, 'Compras', '%1', 'S')")
                          .arg(email));
        fixtures::commit();
        const QStringList p = ParametrosDANFEAutorizado(9550);
        EXPECT_EQ(p.mid(0, 5), (QStringList{QStringLiteral("ARQUIVO=") + autorizado(), QStringLiteral("COPIAS=2"),
                                            QStringLiteral("SAIDAERROS=A"), QStringLiteral("CONFIGURACAO=11222333000181"),
                                            QStringLiteral("EE=1")}));
        EXPECT_EQ(p.contains(QStringLiteral("E=") + email), email.size() == 61);
    }
    // No authorised file: one message however many ticks, nothing printed.
    EstadoAcompanhamentoNFe estado{QStringLiteral("imprimir"), true, false, false};
    OperacaoGravada operacao;
    exchange::AcompanhamentoNFe a(9550, estado, operacao);
    a.inicia();
    a.tickAcompanhamento();
    a.tickAcompanhamento();
    EXPECT_TRUE(impressora->chamadas.isEmpty());
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().startsWith(QStringLiteral("O arquivo de NFe \"") + autorizado()));
}

TEST_F(SeguimentoNFe, EmissionTypeOfACancellation)
{
    fixtures::sql("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990202, '3', 'SCAN')");
    struct Caso {
        int formaNFe, formaParametro;
        bool aceita;
        const char* mensagem;
    };
    const Caso casos[] = {
        {990206, 990206, false, "Esta NF-e foi emitida em Contingência SCAN e só poderá ser cancelada com este mesmo tipo de emissão."},
        {990206, 990203, true, nullptr},
        {990205, 990201, true, nullptr},
        {990205, 990203, false,
         "Esta NF-e foi emitida em Contingência em Formulário de Segurança e só poderá ser cancelada com o tipo de emissão Normal."},
        {990201, 990203, false, "Esta NF-e só poderá ser cancelada com o tipo de emissão Normal."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 com %2").arg(c.formaNFe).arg(c.formaParametro).toStdString());
        registro(100, 0, nullptr, c.formaNFe);
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = %1").arg(c.formaParametro));
        fixtures::commit();
        Script::clearShown();
        EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, true, true};
        EXPECT_EQ(VerificarTipoEmissaoNFe(9550, estado), c.aceita);
        EXPECT_EQ(mensagens(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST_F(SeguimentoNFe, NFeCancellationEvent)
{
    fixtures::sql("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
                  "(990301, 45, '1', 'Erro na emissão da nota')");
    fixtures::commit();
    OperacaoGravada operacao;
    const QString arquivo = envio() + QLatin1String(kChaveAcomp + 3) + QStringLiteral("-env-canc.xml");
    struct Caso {
        const char* nome;
        int motivo;
        QString texto;
        bool fecha, escreve;
    };
    const Caso casos[] = {
        {"no reason chosen", 0, QStringLiteral("<Não Informado>"), false, false},
        {"14 characters", 990301, QString(14, QLatin1Char('x')), false, false},
        {"15 characters", 990301, QStringLiteral("Erro na emissão"), true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        registro(100);
        QFile::remove(arquivo);
        EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, false, true};
        EXPECT_EQ(ConfirmaCancelamentoDocumento(9550, c.motivo, c.texto, estado, operacao), c.fecha);
        EXPECT_EQ(estado.cancelarDocumento, c.fecha);
        EXPECT_EQ(QFileInfo::exists(arquivo), c.escreve);
    }
    const QString xml = leTexto(arquivo);
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n      <infEvento Id=\"ID110111") + QLatin1String(kChaveAcomp + 3)
                             + QStringLiteral("01\">\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n   <idLote>000000000000001</idLote>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<nSeqEvento>1</nSeqEvento>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cOrgao>35</cOrgao>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xJust>Erro na emissao</xJust>")) || xml.contains(QStringLiteral("<xJust>Erro na emissão</xJust>")));
    EXPECT_EQ(fixtures::le(QStringLiteral("select id_motivo_cancel_nfe from mov_nfe where id_nfe = 9550")), QStringLiteral("990301"));
    EXPECT_TRUE(operacao.cancelamentos.isEmpty());  // the answer completes it

    // The schema with the signature made optional (the transmitter signs).
    const QDir origem(testsupport::caminhoFonte("/../shared/xsd/nfe_evento_cancel-v1_0"));
    const QString copia = pasta + QStringLiteral("/xsd");
    QDir().mkpath(copia);
    for (const QString& f : origem.entryList({QStringLiteral("*.xsd")})) {
        QFile in(origem.filePath(f));
        in.open(QIODevice::ReadOnly);
        QByteArray t = in.readAll();
        t.replace("<xs:element ref=\"ds:Signature\"/>", "<xs:element ref=\"ds:Signature\" minOccurs=\"0\"/>");
        QFile out(copia + QLatin1Char('/') + f);
        out.open(QIODevice::WriteOnly);
        out.write(t);
    }
    const auto erro = testsupport::validaEsquema(arquivo, copia + QStringLiteral("/envEventoCancNFe_v1.00.xsd"));
    if (erro) {
        EXPECT_EQ(*erro, QString());
    }

    // A second request overwrites the first file.
    registro(100);
    EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, false, true};
    ASSERT_TRUE(ConfirmaCancelamentoDocumento(9550, 990301, QStringLiteral("Outro motivo de teste"), estado, operacao));
    EXPECT_TRUE(leTexto(arquivo).contains(QStringLiteral("<xJust>Outro motivo de teste</xJust>")));
    EXPECT_EQ(leTexto(arquivo).count(QStringLiteral("<envEvento")), 1);

    // Without the transmitter's "Envio" folder: told, the window stays open
    // and no answer is awaited.
    {
        registro(100);
        const QString guardada = pasta + QStringLiteral("/envio-guardado");
        QDir().rename(envio(), guardada);
        Script::clearShown();
        EstadoAcompanhamentoNFe semPasta{QStringLiteral("cancelar"), false, false, false};
        EXPECT_FALSE(ConfirmaCancelamentoDocumento(9550, 990301, QStringLiteral("Erro na emissão"), semPasta, operacao));
        EXPECT_FALSE(semPasta.cancelarDocumento);
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Não foi encontrado o diretório ")));
        QDir().rename(guardada, envio());
    }

    // Without a key: the empty reason's text passes, nothing is written.
    registro(0, 0, nullptr, 990201, nullptr);
    QFile::remove(arquivo);
    EstadoAcompanhamentoNFe semChave{QStringLiteral("cancelar"), false, false, true};
    EXPECT_TRUE(ConfirmaCancelamentoDocumento(9550, 0, QStringLiteral("<Não Informado>"), semChave, operacao));
    EXPECT_TRUE(QDir(envio()).entryList(QDir::Files).isEmpty());
}

// The cancellation request answered by the transmitter and read by the
// monitor, then followed to its end.
TEST_F(SeguimentoNFe, CancellationAnsweredThroughTheTransmitter)
{
    fixtures::sql("update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values "
                  "(990301, 45, '1', 'Erro na emissão da nota')");
    fixtures::commit();
    struct Caso {
        int codigo;
        bool fecha;
        int cancelamentos;
        QStringList mensagens;
    };
    const Caso casos[] = {{135, true, 1, {}}, {222, false, 0, {kCancelRecusado}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        registro(100);
        OperacaoGravada operacao;
        EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, false, false};
        ASSERT_TRUE(ConfirmaCancelamentoDocumento(9550, 990301, QStringLiteral("Erro na emissão"), estado, operacao));
        testsupport::TestTransmitter transmissor(pasta + QStringLiteral("/uninfe"), pasta + QStringLiteral("/servidor"));
        transmissor.respondeCancelamento(QLatin1String(kChaveAcomp + 3), c.codigo);
        EXPECT_EQ(transmissor.processa(), 1);
        EXPECT_EQ(VarreRetornosNFe(shared::mainConnection().IBDezeridi), 1);
        Script::clearShown();
        exchange::AcompanhamentoNFe a(9550, estado, operacao);
        a.inicia();
        EXPECT_EQ(a.tickAcompanhamento(), c.fecha);
        EXPECT_TRUE(a.podeFechar());
        EXPECT_EQ(operacao.cancelamentos.size(), c.cancelamentos);
        EXPECT_EQ(mensagens(), c.mensagens);
    }
}

}  // namespace
