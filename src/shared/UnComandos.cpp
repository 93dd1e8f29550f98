#include "shared/UnComandos.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <sys/types.h>
#include <sys/wait.h>

using shared::mainConnection;
using shared::sqlId;
using platform::db::exec;

void DesvinculaMovConta(const QString& tabela, int idMovConta)
{
    // The table name goes into the statement text: only the tables that
    // link to a movement may be named.
    const QString& nome = shared::checkedChoice(tabela, {"mov_financeiro"}, "Table");
    auto& c = mainConnection();
    DesvinculaMovConta(nome, idMovConta, c.IBT_Gen);
    c.IBT_Gen.commitWork();
}

void DesvinculaMovConta(const QString& tabela, int idMovConta, platform::db::Transaction& transacao)
{
    const QString& nome = shared::checkedChoice(tabela, {"mov_financeiro"}, "Table");
    exec(transacao, QStringLiteral(" update ") + nome + QStringLiteral(" set ID_MOV_CONTA = null where ID_MOV_CONTA = :id"),
         {{"id", idMovConta}});
}

void AtualizaCodigoFabricante(int idProduto, const QString& codigo)
{
    auto& c = mainConnection();
    exec(c.IBT_Gen, QStringLiteral(" update cad_produto set CD_PRODUTO_FAB = :codigo where id_produto = :id"),
         {{"codigo", codigo}, {"id", idProduto}});
    c.IBT_Gen.commitWork();
}

bool VerificaLogEvento19(int idRegistro)
{
    const shared::SingleRow row(QStringLiteral(" select ID_LOG_CONTROLE from mov_log_controle")
                                    + QStringLiteral(" where  id_log_registro = ") + sqlId(idRegistro)
                                    + QStringLiteral(" and id_log_evento=19"),
                                shared::OnTransaction::Forms);
    return row.found();
}

void ExcluiNaturezasUsuarioTemp(int idUsuario)
{
    exec(mainConnection().IBT_Gen, QStringLiteral(" delete from tmp_nat_operacao_usuario where id_usuario = :usuario"),
         {{"usuario", idUsuario}});
}

void IncluiNaturezaUsuarioTemp(int idUsuario, int idNatOperacao)
{
    exec(mainConnection().IBT_Gen,
         QStringLiteral(" insert into tmp_nat_operacao_usuario (id_usuario, id_nat_operacao) values (:usuario, :natureza)"),
         {{"usuario", idUsuario}, {"natureza", idNatOperacao}});
}

namespace {

std::function<void(int)>& instrucoesPagtoOpener()
{
    static std::function<void(int)> opener;
    return opener;
}

}  // namespace

void shared::setPaymentInstructionsOpener(std::function<void(int idPessoa)> opener)
{
    instrucoesPagtoOpener() = std::move(opener);
}

// The finance screens register the dialog; without it (a program built
// without them) the user is told it is not available.
void AbreInstrucoesPagtoPessoa(int idPessoa)
{
    if (!instrucoesPagtoOpener()) {
        platform::ui::showInfo(QStringLiteral("As instruções de pagamento ainda não estão disponíveis."));
        return;
    }
    instrucoesPagtoOpener()(idPessoa);
}

int RetornaCodigoTipoEmissao(int idOpcao)
{
    const shared::SingleRow row(QStringLiteral(" SELECT cd_opcao_tabela FROM tab_opcao_tabela WHERE id_tabela = 41")
                                    + QStringLiteral(" AND id_opcao_tabela=") + sqlId(idOpcao),
                                shared::OnTransaction::Forms);
    if (!row.found())
        return 0;
    bool ok = false;
    const int codigo = row.text(QStringLiteral("cd_opcao_tabela")).trimmed().toInt(&ok);
    return ok ? codigo : 0;
}

bool ContemSeparadorDocumento(const QString& texto)
{
    return texto.contains(QLatin1Char('.')) || texto.contains(QLatin1Char('-')) || texto.contains(QLatin1Char('/'));
}

QString RemovePontoTraco(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto)
        if (c != QLatin1Char('.') && c != QLatin1Char('-'))
            resultado += c;
    return resultado;
}

QString TiraAcentosCidade(const QString& texto)
{
    static const QString comAcento = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString semAcento = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    QString resultado = texto;
    for (QChar& c : resultado) {
        const qsizetype i = comAcento.indexOf(c);
        if (i >= 0)
            c = semAcento.at(i);
    }
    return resultado;
}

void IncluiEstado(const QString& sgEstado, const QString& nmEstado, int idPais, int idStEstado)
{
    auto& conexao = mainConnection();
    exec(conexao.IBT_Gen,
         QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_PAIS, ID_ST_ESTADO)"
                        " values (:SG_ESTADO, :NM_ESTADO, :ID_PAIS, :ID_ST_ESTADO)"),
         {{"SG_ESTADO", sgEstado}, {"NM_ESTADO", nmEstado}, {"ID_PAIS", idPais}, {"ID_ST_ESTADO", idStEstado}});
    conexao.IBT_Gen.commitWork();
}

void VerificaTamanhoNomeCidade(const QString& nmCidade)
{
    if (nmCidade.size() > kTamanhoNomeCidade)
        throw std::invalid_argument(QStringLiteral("O nome da cidade \"%1\" tem mais de %2 caracteres.")
                                        .arg(nmCidade)
                                        .arg(kTamanhoNomeCidade)
                                        .toStdString());
}

void IncluiCidade(int idCidade, const QString& nmCidade, const QString& sgEstado, const QString& cdMunicipio)
{
    VerificaTamanhoNomeCidade(nmCidade);
    auto& conexao = mainConnection();
    if (idCidade == 0)
        idCidade = int(platform::db::nextKey(conexao.IBT_Gen, QStringLiteral("GEN_TAB_CIDADE_ID")));
    const QString codigo = cdMunicipio.trimmed();
    exec(conexao.IBT_Gen,
         QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO)"
                        " values (:ID_CIDADE, :NM_CIDADE, :SG_ESTADO, :CD_MUNICIPIO)"),
         {{"ID_CIDADE", idCidade},
          {"NM_CIDADE", nmCidade},
          {"SG_ESTADO", sgEstado},
          {"CD_MUNICIPIO", codigo.isEmpty() ? QVariant() : QVariant(codigo)}});
    conexao.IBT_Gen.commitWork();
}

QString RetornaCampoTexto(const QString& tabela, const QString& campo, const QString& campoChave,
                          const QString& valorChave)
{
    // Only plain names reach the statement; the key goes as a parameter.
    return platform::db::scalarOr<QString>(
        mainConnection().IBT_Gen,
        QStringLiteral(" select ") + shared::checkedIdentifier(campo) + QStringLiteral(" from ")
            + shared::checkedIdentifier(tabela) + QStringLiteral(" where ") + shared::checkedIdentifier(campoChave)
            + QStringLiteral("= :valor_chave"),
        {{"valor_chave", valorChave}}, QString());
}

// --- waiting for an outside program ------------------------------------------------------------

namespace shared {
namespace {

class ApplicationEventServer final : public EventServer {
public:
    void serveEvents(int milliseconds) override
    {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
    }
};

EventServer*& registeredServer()
{
    static EventServer* server = nullptr;
    return server;
}

}  // namespace

EventServer& defaultEventServer()
{
    static ApplicationEventServer applicationServer;
    EventServer* registered = registeredServer();
    return registered != nullptr ? *registered : applicationServer;
}

void setDefaultEventServer(EventServer* server) { registeredServer() = server; }

}  // namespace shared

namespace {

// How long one look at the process may block before the events are served
// again: short enough that the screen never seems stuck.
constexpr int kIntervalo = 50;

bool processoExiste(qint64 pid)
{
    if (pid <= 0)
        return false;
    // A child of this process is gone once reaped (a zombie still answers
    // to kill); any other process once kill no longer finds it.
    int status = 0;
    const pid_t reaped = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    if (reaped == static_cast<pid_t>(pid))
        return false;
    if (reaped == 0)
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

void AguardaFechamentoJanela(QProcess& processo, shared::EventServer& servidor)
{
    while (processo.state() != QProcess::NotRunning) {
        if (processo.waitForFinished(kIntervalo))
            break;
        servidor.serveEvents(kIntervalo);
    }
}

void AguardaFechamentoJanela(qint64 pid, shared::EventServer& servidor)
{
    while (processoExiste(pid)) {
        servidor.serveEvents(kIntervalo);
        QThread::msleep(kIntervalo);
    }
}
