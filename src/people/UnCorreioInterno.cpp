#include "people/UnCorreioInterno.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDateTime>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace people {

Mensagem MensagemAtual(const DataSet& ds)
{
    Mensagem m;
    if (!ds.active() || (ds.isEmpty() && ds.state() != DataSetState::Insert))
        return m;
    m.existe = true;
    m.nova = ds.state() == DataSetState::Insert;
    m.lida = !nulo(ds, "DT_RECEB");
    m.remetente = inteiro(ds, "ID_REMETENTE");
    m.destinatario = inteiro(ds, "ID_DESTINATARIO");
    return m;
}

VisaoMensagem RegraVisibilidade(const Mensagem& m, int usuario)
{
    VisaoMensagem v;
    if (!m.existe)
        return v;
    if (m.lida) {
        v.texto = true;
        v.imprimir = true;
    } else {
        v.texto = m.nova || m.remetente == usuario;
        v.lerMensagem = !m.nova && m.destinatario == usuario;
    }
    v.excluir = !m.nova && m.remetente == usuario && !m.lida;
    return v;
}

VisaoMensagem RegraAbertura(const Mensagem& m, int usuario, bool editando)
{
    VisaoMensagem v = RegraVisibilidade(m, usuario);
    if (!m.existe)
        return v;
    v.excluir = false;
    if (m.destinatario == usuario) {
        v.texto = m.lida;
        v.lerMensagem = !m.lida;
    } else {
        v.texto = true;
        v.lerMensagem = false;
    }
    if (m.remetente == m.destinatario && !m.lida)
        v.lerMensagem = true;
    if (!editando && m.destinatario != usuario)
        v.texto = false;
    return v;
}

bool TextoVisivelNaGrade(bool lida, int remetente, int usuario) { return lida || remetente == usuario; }

bool PodeAlterarMensagem(const Mensagem& m, int usuario) { return m.existe && m.remetente == usuario && !m.lida; }

namespace {

const char* const kOrdemCorreio = " order by dt_comunicacao DESC, ho_comunicacao DESC";

}  // namespace

void PreparaCorreioUsuario(DataSet& ds, int usuario)
{
    ds.close();
    ds.setSql(TDmDezeridi::SqlBaseCorreio(usuario) + QLatin1String(kOrdemCorreio));
}

void AbreListaMensagens(DataSet& ds, ListaMensagens lista, int usuario)
{
    QString condicao;
    switch (lista) {
    case ListaMensagens::NaoLidas:
        condicao = QStringLiteral(" where id_destinatario = :usuario and dt_receb is null");
        break;
    case ListaMensagens::Recebidas:
        condicao = QStringLiteral(" where id_destinatario = :usuario");
        break;
    case ListaMensagens::Enviadas:
        condicao = QStringLiteral(" where id_remetente = :usuario");
        break;
    }
    ds.close();
    // Over the user's own messages, so that "Todos" or a search, which
    // replace the condition, still show only his.
    ds.setSql(TDmDezeridi::SqlBaseCorreio(usuario) + condicao + QLatin1String(kOrdemCorreio));
    platform::db::bind(ds, {{"usuario", usuario}});
    ds.open();
}

void LerMensagem(DataSet& ds)
{
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::UnitOfWork unidade(tr, {&ds});
    if (ds.state() == DataSetState::Browse)
        ds.edit();
    const QDateTime agora = shared::agoraEmpresa();
    poe(ds, "DT_RECEB", agora.date());
    poe(ds, "HO_RECEB", QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    ds.post();
    ds.applyUpdates();
    unidade.commit();
}

void AbreMensagemImpressao(int idComunicacao)
{
    auto& q = DmDezeridi->IBQ_COMUNICACAO;
    q.close();
    platform::db::bind(q, {{"idComunicacao", idComunicacao}});
    q.open();
}

}  // namespace people
