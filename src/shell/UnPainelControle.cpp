/*
 * Supplies the control panel with the user's areas, greeting, message and task lines, shortcuts,
 * price columns and row colours. LeUsuarioPainel comes first: its UsuarioPainel feeds
 * CondicaoAtalhos and CondicaoTarefas, whose text PreparaAtalhos and PreparaTarefasPendentes build
 * into their statements. Those two only close the query and set it up; opening it is left to the
 * caller, and only after an answer of true. The remaining functions work on their arguments alone.
 */
#include "shell/UnPainelControle.h"

#include <QLocale>

using platform::db::Database;
using platform::db::Query;

namespace shell {

namespace {
bool sim(const Query& q, const char* column) { return q.fieldByName(QString::fromLatin1(column)).asString() == QLatin1String("S"); }
}  // namespace

UsuarioPainel LeUsuarioPainel(int codusuario, Database& database)
{
    Query q(&database);
    q.setSql(QStringLiteral("select ST_COMERCIAL, ST_OPERACIONAL, ST_ADMINISTRATIVO, ST_FINANCEIRO, ST_FATURAMENTO, "
                            "ST_COMPRA, CD_PRECO1, CD_PRECO2, NM_ACESSO from SIS_USUARIO where ID_USUARIO = :usuario"));
    q.setParam(QStringLiteral("usuario"), codusuario);
    q.open();
    UsuarioPainel u;
    // Leaves every area false for an unknown user, so both Prepara functions will then answer
    // false.
    if (q.isEmpty())
        return u;
    u.comercial = sim(q, "ST_COMERCIAL");
    u.operacional = sim(q, "ST_OPERACIONAL");
    u.administrativo = sim(q, "ST_ADMINISTRATIVO");
    u.financeiro = sim(q, "ST_FINANCEIRO");
    u.faturamento = sim(q, "ST_FATURAMENTO");
    u.compra = sim(q, "ST_COMPRA");
    u.cdPreco1 = q.fieldByName(QStringLiteral("CD_PRECO1")).asInteger();
    u.cdPreco2 = q.fieldByName(QStringLiteral("CD_PRECO2")).asInteger();
    u.nmAcesso = q.fieldByName(QStringLiteral("NM_ACESSO")).asString();
    return u;
}

// The later limit is tested first, since 19:00 also passes the test for 12. An invalid time has
// hour -1 and gets "Bom dia, ".
QString Saudacao(const QTime& hora)
{
    if (hora.hour() >= 18)
        return QStringLiteral("Boa noite, ");
    if (hora.hour() >= 12)
        return QStringLiteral("Boa tarde, ");
    return QStringLiteral("Bom dia, ");
}

int ContaMensagensNaoLidas(int codusuario, Database& database)
{
    Query q(&database);
    q.setSql(QStringLiteral("select count(*) from SIS_COMUNICACAO where ID_DESTINATARIO = :usuario and DT_RECEB is null"));
    q.setParam(QStringLiteral("usuario"), codusuario);
    q.open();
    // A count without grouping gives one row even when nothing matches, so the field is read
    // without testing for an empty result.
    return q.field(0).asInteger();
}

QString LinhaMensagens(int naoLidas)
{
    if (naoLidas <= 0)
        return QString();
    if (naoLidas == 1)
        return QStringLiteral("Você tem 1 mensagem não lida");
    return QStringLiteral("Você tem ") + QString::number(naoLidas) + QStringLiteral(" mensagens não lidas");
}

// Commercial plus billing gives "(ns_comercial <> 0) or (ns_financeiro <> 0)". The text has no
// outer parentheses, so whoever joins it to other conditions with "and" must add them. Only fixed
// text goes in, never a value from the user's row.
QString CondicaoAtalhos(const UsuarioPainel& u)
{
    QStringList partes;
    if (u.comercial)
        partes << QStringLiteral("(ns_comercial <> 0)");
    if (u.operacional)
        partes << QStringLiteral("(ns_operacional <> 0)");
    if (u.administrativo)
        partes << QStringLiteral("(ns_administrativo <> 0)");
    if (u.financeiro || u.faturamento)
        partes << QStringLiteral("(ns_financeiro <> 0)");
    if (u.compra)
        partes << QStringLiteral("(ns_compras <> 0)");
    return partes.join(QStringLiteral(" or "));
}

bool PreparaAtalhos(Query& query, const UsuarioPainel& usuario, bool sugestaoCompra)
{
    const QString condicao = CondicaoAtalhos(usuario);
    if (condicao.isEmpty())
        return false;
    query.close();
    // The coalesce calls keep rows with a null ATIVO or nm_form: a bare "<>" against null is not
    // true and would drop them.
    query.setSql(QStringLiteral(" SELECT DISTINCT id_menu_fazer, ds_opcao, nm_form, no_ordem  FROM sis_menu_fazer  WHERE ( ")
                 + condicao + QStringLiteral(" ) and coalesce(ATIVO, '') <> 'N' ")
                 + (sugestaoCompra ? QString() : QStringLiteral(" and coalesce(nm_form, '') <> 'frmSugestaoCompra' "))
                 + QStringLiteral(" ORDER BY no_ordem"));
    return true;
}

// Unlike CondicaoAtalhos, billing does not open the financial tasks, so a user with billing alone
// gets an empty text here.
QString CondicaoTarefas(const UsuarioPainel& u)
{
    QStringList partes;
    if (u.comercial)
        partes << QStringLiteral("(tab_tarefa.st_comercial = 'S')");
    if (u.operacional)
        partes << QStringLiteral("(tab_tarefa.st_Operacional = 'S')");
    if (u.administrativo)
        partes << QStringLiteral("(tab_tarefa.st_administrativo = 'S')");
    if (u.financeiro)
        partes << QStringLiteral("(tab_tarefa.st_financeiro = 'S')");
    if (u.compra)
        partes << QStringLiteral("(tab_tarefa.st_compras = 'S')");
    return partes.join(QStringLiteral(" OR "));
}

bool PreparaTarefasPendentes(Query& query, int codusuario, const UsuarioPainel& usuario, const QDate& hoje)
{
    const QString condicao = CondicaoTarefas(usuario);
    if (condicao.isEmpty())
        return false;
    query.close();
    // The area condition applies only to tasks without an addressee; its own parentheses keep the
    // "OR"s inside that branch. There is no lower limit on dt_aviso, so overdue tasks are
    // included, while a task without a due day never passes the comparison.
    query.setSql(QStringLiteral(
                     " SELECT tab_tarefa.*, cad_pessoa.nm_pesquisa as NM_PESSOA FROM tab_tarefa"
                     " left join cad_pessoa on (cad_pessoa.id_pessoa = tab_tarefa.id_pessoa)"
                     " WHERE tab_tarefa.dh_conclusao is Null AND tab_tarefa.DH_CANCELAMENTO is null"
                     " AND tab_tarefa.dt_aviso <= :amanha"
                     " AND ((tab_tarefa.id_usuario_aviso = :usuario) or (tab_tarefa.id_usuario_aviso is null and (")
                 + condicao + QStringLiteral("))) ORDER BY tab_tarefa.dt_aviso"));
    // With hoje on the 10th, tasks due on the 11th are still listed, which is what SituacaoTarefa
    // shows as "Para Amanhã".
    query.setParam(QStringLiteral("amanha"), hoje.addDays(1));
    query.setParam(QStringLiteral("usuario"), codusuario);
    return true;
}

// "Atrasado" is whatever remains, so it is right only for days up to tomorrow, the range
// PreparaTarefasPendentes selects. A task due in two days would also be called late here; widening
// that statement needs a new case. Started tasks are never shown as late.
QString SituacaoTarefa(bool iniciada, const QDate& aviso, const QDate& hoje)
{
    if (iniciada)
        return QStringLiteral("Em Andamento");
    if (aviso == hoje)
        return QStringLiteral("Para Hoje");
    if (aviso == hoje.addDays(1))
        return QStringLiteral("Para Amanhã");
    return QStringLiteral("Atrasado");
}

QString LinhaTarefas(int pendentes)
{
    // The locale is fixed so that 1234 reads "1.234" whatever the workstation's settings.
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Existem ") + brasil.toString(pendentes) + QStringLiteral(" tarefas pendentes");
}

// Callers must tell two empty answers apart: 0 gives a present ColunaPreco with blank field and
// title, while a number outside 0 to 6 gives no value at all.
std::optional<ColunaPreco> ColunaPrecoUsuario(int cdPreco)
{
    switch (cdPreco) {
    case 0: return ColunaPreco{};
    case 1: return ColunaPreco{QStringLiteral("VL_COMPRA"), QStringLiteral("Compra")};
    case 2: return ColunaPreco{QStringLiteral("VL_CUSTO"), QStringLiteral("Custo")};
    case 3: return ColunaPreco{QStringLiteral("VL_MINIMO"), QStringLiteral("Mínimo")};
    case 4: return ColunaPreco{QStringLiteral("VL_MAXIMO"), QStringLiteral("Máximo")};
    case 5: return ColunaPreco{QStringLiteral("VL_ATACADO"), QStringLiteral("Atacado")};
    case 6: return ColunaPreco{QStringLiteral("VL_VENDA"), QStringLiteral("Varejo")};
    default: return std::nullopt;
    }
}

// The whole text is compared, capitals and accents included, so rewording an option in
// sis_menu_fazer drops its colour until the text here follows.
std::optional<unsigned> CorAtalho(const QString& dsOpcao)
{
    if (dsOpcao == QStringLiteral("Lançar OPERAÇÃO COMERCIAL"))
        return 0x00FFFFu;
    if (dsOpcao == QStringLiteral("Lançar MOVIMENTO FINANCEIRO"))
        return 0x00FF00u;
    if (dsOpcao == QStringLiteral("Consultar HISTÓRICO COMERCIAL"))
        return 0xA6CAF0u;
    if (dsOpcao == QStringLiteral("Consultar HISTÓRICO FINANCEIRO"))
        return 0xC0DCC0u;
    return std::nullopt;
}

}  // namespace shell
