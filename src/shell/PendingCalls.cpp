#include "shell/PendingCalls.h"

#include "platform/db/Query.h"

namespace shell {

void AtualizaNaturezasUsuario(int) {}
void AplicaRestricaoProdutosLookUp() {}
void CarregaRestricaoFinanceiraUsuario(int) {}
void DefineSqlFinanceiroUsuario(const QString&) {}
void ExecutaAssistente(int) {}
void AjustarHorarioVeraoAutomatico() {}

bool VerificaRestricaoProdutosUsuario(int idUsuario, platform::db::Database& conexao)
{
    platform::db::Query q(&conexao);
    q.setSql(QStringLiteral(" select id_usuario, st_restricao_pro_seg, st_restricao_pro_venda from sis_usuario where id_usuario = ")
             + QString::number(idUsuario));
    q.open();
    if (q.eof())
        return false;
    return q.fieldByName(QStringLiteral("st_restricao_pro_seg")).asString() == QLatin1String("S")
           || q.fieldByName(QStringLiteral("st_restricao_pro_venda")).asString() == QLatin1String("S");
}

QString MensagemRestricaoProdutos()
{
    return QStringLiteral(
        "Acesso negado. O seu usuário tem restrições de acesso ao cadastro de produtos que impedem a utilização desta rotina.");
}

}  // namespace shell
