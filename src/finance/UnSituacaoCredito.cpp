#include "finance/UnSituacaoCredito.h"

#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"

#include <QLocale>
#include <map>

namespace finance {

using platform::db::Params;
using platform::db::Transaction;

namespace {

QString credDataBarra(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString credDataTraco(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

QString credDescricao(Transaction& tr, int situacao)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select ds_st_credito from fix_st_credito where id_st_credito = :s"),
                                           {{QStringLiteral("s"), situacao}}, QString())
        .trimmed();
}

struct ClienteCredito {
    int id = 0;
    QString nome, situacaoAntiga;
    std::vector<ContaAtrasada> contas;
};

}  // namespace

QString MotivoBloqueioCredito(int dias, const QDate& dia, const std::vector<ContaAtrasada>& contas)
{
    QString texto = QStringLiteral("Crédito bloqueado por motivo de mais de %1 dias de atraso nos pagamentos abaixo:"
                                   " (Atualizado em %2)\r")
                        .arg(dias)
                        .arg(credDataBarra(dia));
    for (const ContaAtrasada& c : contas)
        texto += QStringLiteral("\rVencto: %1 - Valor: %2 - Documento: %3 - Emissão:%4")
                     .arg(credDataTraco(c.vencimento), c.valor.toBrazilian(2, true), c.documento, credDataTraco(c.emissao));
    return texto;
}

QString MotivoLiberacaoCredito(const QDate& dia)
{
    return QStringLiteral("Crédito desbloqueado por moivo de estar com os pagamentos em dia. (Atualizado em %1)")
        .arg(credDataBarra(dia));
}

int DiasAtrasoBloqueioCredito(Transaction& tr)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select first 1 coalesce(qt_dias_atraso_bloq_cred, 0) from tab_parametro"),
                                       {}, 0);
}

ResultadoSituacaoCredito AtualizaSituacaoCredito(Transaction& tr, int usuario, const QDateTime& agora)
{
    const int dias = DiasAtrasoBloqueioCredito(tr);
    const QDate limite = agora.date().addDays(-dias);
    const QString bloqueado = credDescricao(tr, kSituacaoCreditoBloqueado);
    const QString liberado = credDescricao(tr, kSituacaoCreditoLiberado);

    // Whom to block: every overdue receivable of the clients not blocked yet,
    // in one read, grouped here.
    std::vector<ClienteCredito> bloquear;
    {
        std::map<int, size_t> posicao;
        platform::db::Rows r = platform::db::open(
            tr, QStringLiteral("select f.id_pessoa, p.nm_pesquisa, s.ds_st_credito, f.dt_vencto, f.vl_documento, f.no_documento,"
                               " f.dt_emissao from mov_financeiro f join cad_pessoa p on p.id_pessoa = f.id_pessoa"
                               " left join fix_st_credito s on s.id_st_credito = p.id_st_credito"
                               " where f.id_tp_mov_financ = 2 and f.dt_baixa is null and f.dt_vencto < :limite"
                               " and p.id_st_credito is distinct from 3"
                               " order by f.id_pessoa, f.dt_vencto, f.no_documento"),
            {{QStringLiteral("limite"), limite}});
        for (; !r.eof(); r.next()) {
            const int id = r[0].asInteger();
            auto [it, novo] = posicao.emplace(id, bloquear.size());
            if (novo)
                bloquear.push_back({id, r[1].asString().trimmed(), r[2].asString().trimmed(), {}});
            bloquear[it->second].contas.push_back({r[3].asDate(), r[6].asDate(), r[4].asDecimal(), r[5].asString().trimmed()});
        }
    }
    std::vector<ClienteCredito> liberar;
    {
        platform::db::Rows r = platform::db::open(
            tr, QStringLiteral("select p.id_pessoa, p.nm_pesquisa from cad_pessoa p where p.id_st_credito = 3 and not exists"
                               " (select 1 from mov_financeiro f where f.id_pessoa = p.id_pessoa and f.id_tp_mov_financ = 2"
                               " and f.dt_baixa is null and f.dt_vencto < :limite) order by p.id_pessoa"),
            {{QStringLiteral("limite"), limite}});
        for (; !r.eof(); r.next())
            liberar.push_back({r[0].asInteger(), r[1].asString().trimmed(), bloqueado, {}});
    }

    ResultadoSituacaoCredito resultado;
    QStringList feitos;
    const auto altera = [&](const ClienteCredito& c, int situacao, const QString& motivo, const QString& descricaoNova) {
        try {
            platform::db::Savepoint ponto(tr);
            platform::db::exec(tr, QStringLiteral("update cad_pessoa set id_st_credito = :s, tx_restricao = :texto"
                                                  " where id_pessoa = :idpessoa"),
                               {{QStringLiteral("s"), situacao}, {QStringLiteral("texto"), motivo}, {QStringLiteral("idpessoa"), c.id}});
            GravaLogEvento(kEventoSituacaoCredito, usuario, c.id, QVariant(), situacao, QDateTime(), agora,
                                   QStringLiteral("Alteração da Situação de Crédito de: %1 para %2.").arg(c.situacaoAntiga, descricaoNova),
                                   QString(), &tr);
            ponto.release();
            tr.commitWork();
        } catch (const platform::db::DatabaseError& e) {
            QString texto = QStringLiteral("A situação de crédito de %1 não pôde ser alterada:\n%2").arg(c.nome, e.message());
            texto += feitos.isEmpty() ? QStringLiteral("\n\nNenhum cliente foi alterado.")
                                      : QStringLiteral("\n\nClientes já alterados: ") + feitos.join(QStringLiteral(", "));
            platform::ui::refuse(texto, platform::ui::Icon::Error);
        }
        feitos << c.nome;
    };
    for (const ClienteCredito& c : bloquear) {
        altera(c, kSituacaoCreditoBloqueado, MotivoBloqueioCredito(dias, agora.date(), c.contas), bloqueado);
        ++resultado.bloqueados;
    }
    for (const ClienteCredito& c : liberar) {
        altera(c, kSituacaoCreditoLiberado, MotivoLiberacaoCredito(agora.date()), liberado);
        ++resultado.liberados;
    }
    return resultado;
}

std::vector<AlteracaoCredito> AlteracoesCredito(Transaction& tr, const QDate& inicial, const QDate& final, int usuario)
{
    QString sql = QStringLiteral("select c.cd_pessoa, c.nm_pesquisa, c.no_cnpj_cpf, m.ds_log_observacao, m.dh_log_evento"
                                 " from mov_log_controle m inner join cad_pessoa c on c.id_pessoa = m.id_log_registro"
                                 " where m.id_log_evento = 21 and m.dh_log_evento >= :inicio and m.dh_log_evento < :fim");
    Params p{{QStringLiteral("inicio"), QDateTime(inicial, QTime(0, 0))}, {QStringLiteral("fim"), QDateTime(final.addDays(1), QTime(0, 0))}};
    if (usuario != 0) {
        sql += QStringLiteral(" and m.id_log_usuario = :usuario");
        p.emplace_back(QStringLiteral("usuario"), usuario);
    }
    sql += QStringLiteral(" order by c.nm_pesquisa, m.dh_log_evento");
    std::vector<AlteracaoCredito> lista;
    for (platform::db::Rows r = platform::db::open(tr, sql, p); !r.eof(); r.next())
        lista.push_back({r[0].asString().trimmed(), r[1].asString().trimmed(), FormataCNPJCPF(r[2].asString().trimmed()),
                         r[3].asString(), r[4].asDateTime()});
    return lista;
}

std::vector<std::pair<int, QString>> UsuariosSistema(Transaction& tr)
{
    std::vector<std::pair<int, QString>> lista;
    for (platform::db::Rows r = platform::db::open(tr, QStringLiteral("select id_usuario, nm_usuario from sis_usuario order by nm_usuario"));
         !r.eof(); r.next())
        lista.emplace_back(r[0].asInteger(), r[1].asString().trimmed());
    return lista;
}

}  // namespace finance
