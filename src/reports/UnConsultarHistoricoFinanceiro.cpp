#include "reports/UnConsultarHistoricoFinanceiro.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace reports {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The tables every statement joins, under the same aliases. The person or
// the group's people come first and the engine keeps the order of outer
// joins, so a statement reads their documents through the person index and
// never walks the whole history; the WHERE keeps only rows where every
// table answered, as inner joins would.
const char* const kJuncaoHistorico =
    " from cad_pessoa pe"
    " left join mov_financeiro mf on (mf.id_pessoa = pe.id_pessoa)"
    " left join tab_motivo_financ t on (t.id_motivo_financ = mf.id_motivo_financ)";
const char* const kJuncaoPresente = " where mf.id_financeiro is not null and t.id_motivo_financ is not null";

// Settled after its due date, or open and due before today.
const char* const kCondicaoAtraso =
    "(((mf.dt_baixa is not null) and (mf.dt_baixa > mf.dt_vencto)) or ((mf.dt_baixa is null) and (mf.dt_vencto < :hoje)))";

// The scope: the login's restriction, the user's financial access and the
// person or group.
QString hEscopo(const FiltroHistoricoFinanceiro& f, int grupo, Params& p)
{
    QString s;
    if (!f.restricaoLogin.trimmed().isEmpty())
        s += QStringLiteral("\n and (") + f.restricaoLogin + QLatin1Char(')');
    if (!f.restricaoUsuario.trimmed().isEmpty())
        s += QStringLiteral("\n and (") + f.restricaoUsuario + QLatin1Char(')');
    if (grupo != 0) {
        s += QStringLiteral("\n and pe.id_grupo_empresa = :grupo");
        p.emplace_back(QStringLiteral("grupo"), grupo);
    } else {
        s += QStringLiteral("\n and pe.id_pessoa = :pessoa");
        p.emplace_back(QStringLiteral("pessoa"), f.idPessoa);
    }
    return s;
}

Decimal hDec(const platform::db::Field& c) { return c.isNull() ? Decimal() : c.asDecimal(); }
QDate hData(const platform::db::Field& c) { return c.isNull() ? QDate() : c.asDate(); }

// value-weighted average in whole days, as its box shows it.
QString hMedia(const Decimal& soma, const Decimal& pesos, char tipo)
{
    if (soma.isZero() && pesos.isZero())
        return QString();
    if (soma.isZero() || pesos.isZero())
        return RetornaTextoDias(0, tipo);
    const Decimal dias = shared::proportionRoundedHalfUp(Decimal::fromInt64(1), soma, pesos, 0);
    return RetornaTextoDias(dias.truncated(), tipo);
}

}  // namespace

QString RetornaTextoDias(qint64 dias, char tipo)
{
    if (dias > 1)
        return QString::number(dias) + QStringLiteral(" Dias");
    if (dias == 1)
        return QStringLiteral("1 Dia");
    return tipo == 'P' ? QStringLiteral("À vista") : QStringLiteral("Em dia");
}

Decimal ResumoGeralTipo::valorMedio() const
{
    if (!total || !quantidade || *quantidade == 0)
        return Decimal();
    return shared::proportionRoundedHalfUp(*total, Decimal::fromInt64(1), Decimal::fromInt64(*quantidade), 2);
}

void CalculaCamposHistorico(DocumentoHistorico& d, const QDate& hoje)
{
    if (d.baixa.isValid())
        d.situacao = d.tipo == 1 ? QStringLiteral("Conta Paga") : QStringLiteral("Conta Recebida");
    else
        d.situacao = d.tipo == 1 ? QStringLiteral("Conta a Pagar") : QStringLiteral("Conta a Receber");
    d.prazo.clear();
    d.noPrazo.reset();
    if (d.vencimento.isValid() && d.emissao.isValid()) {
        d.noPrazo = d.emissao.daysTo(d.vencimento);
        d.prazo = RetornaTextoDias(*d.noPrazo, 'P');
    }
    d.atraso.clear();
    d.noAtraso.reset();
    if (d.vencimento.isValid() && d.baixa.isValid()) {
        d.noAtraso = d.vencimento.daysTo(d.baixa);
        d.atraso = RetornaTextoDias(*d.noAtraso, 'A');
    } else if (d.vencimento.isValid() && !d.baixa.isValid()) {
        if (d.vencimento >= hoje) {
            d.atraso = RetornaTextoDias(0, 'A');
        } else {
            d.noAtraso = d.vencimento.daysTo(hoje);
            d.atraso = RetornaTextoDias(*d.noAtraso, 'A');
        }
    }
}

int GrupoHistoricoFinanceiro(Transaction& tr, const FiltroHistoricoFinanceiro& f)
{
    if (!f.mesmoGrupo || f.idPessoa <= 0)
        return 0;
    return platform::db::scalarOr<int>(tr, QStringLiteral("select id_grupo_empresa from cad_pessoa where id_pessoa = :p"),
                                       {{QStringLiteral("p"), f.idPessoa}}, 0);
}

HistoricoFinanceiro ConsultaHistoricoFinanceiro(Transaction& tr, const FiltroHistoricoFinanceiro& f)
{
    HistoricoFinanceiro h;
    if (f.idPessoa <= 0) {
        if (!f.pendentes)
            h.baixados = ResumoBaixados{};
        return h;
    }
    const QDate hoje = f.hoje.isValid() ? f.hoje : shared::hoje();
    const int grupo = GrupoHistoricoFinanceiro(tr, f);

    // --- the listing
    {
        Params p;
        QString sql = QStringLiteral(
                          "select mf.id_financeiro, mf.id_tp_mov_financ, mf.vl_baixa, mf.dt_vencto, mf.dt_baixa, mf.no_documento,"
                          " mf.dt_emissao, f.ds_tp_mov_financ, t.ds_motivo_financ, mf.id_atualiza_kit, mf.ds_historico")
                      + QLatin1String(kJuncaoHistorico)
                      + QStringLiteral(" left join fix_tp_mov_financ f on (f.id_tp_mov_financ = mf.id_tp_mov_financ)")
                      + QLatin1String(kJuncaoPresente)
                      // "+ 0": the kind and the payoff date filter the person's
                      // rows; their indexes would walk every document.
                      + QStringLiteral(" and f.id_tp_mov_financ is not null and mf.id_tp_mov_financ + 0 in (1, 2)")
                      + hEscopo(f, grupo, p);
        if (f.pendentes)
            sql += QStringLiteral(" and mf.dt_baixa + 0 is null");
        if (f.atraso) {
            sql += QStringLiteral(" and ") + QLatin1String(kCondicaoAtraso);
            p.emplace_back(QStringLiteral("hoje"), hoje);
        }
        static const char* const ordens[] = {"mf.dt_vencto desc", "mf.dt_baixa desc", "mf.dt_emissao desc", "mf.vl_baixa desc",
                                             "mf.no_documento desc"};
        sql += QStringLiteral(" order by ") + QLatin1String(ordens[f.ordem >= 0 && f.ordem < 5 ? f.ordem : 0])
               + QStringLiteral(", mf.id_financeiro desc");
        Decimal somaAtraso[2], somaValor[2], somaPrazo[2];
        for (Rows r = platform::db::stream(tr, sql, p); !r.eof(); r.next()) {
            DocumentoHistorico d;
            d.idFinanceiro = r[0].asInteger();
            d.tipo = r[1].asInteger();
            d.valor = hDec(r[2]);
            d.vencimento = hData(r[3]);
            d.baixa = hData(r[4]);
            d.documento = r[5].asString().trimmed();
            d.emissao = hData(r[6]);
            d.dsTipo = r[7].asString().trimmed();
            d.motivo = r[8].asString().trimmed();
            if (!r[9].isNull())
                d.evento = r[9].asInteger();
            d.historico = r[10].asString().trimmed();
            CalculaCamposHistorico(d, hoje);
            const int k = d.tipo == 1 ? 0 : 1;
            somaAtraso[k] += d.valor * Decimal::fromInt64(d.noAtraso.value_or(0));
            somaValor[k] += d.valor;
            somaPrazo[k] += d.valor * Decimal::fromInt64(d.noPrazo.value_or(0));
            h.documentos.push_back(std::move(d));
        }
        h.prazoMedioPagamento = hMedia(somaPrazo[0], somaValor[0], 'P');
        h.atrasoMedioPagamento = hMedia(somaAtraso[0], somaValor[0], 'A');
        h.prazoMedioRecebimento = hMedia(somaPrazo[1], somaValor[1], 'P');
        h.atrasoMedioRecebimento = hMedia(somaAtraso[1], somaValor[1], 'A');
    }

    // --- the three summaries in one pass over the person's documents
    {
        Params p{{QStringLiteral("hoje"), hoje},
                 {QStringLiteral("m1"), hoje.addDays(-1)},
                 {QStringLiteral("m30"), hoje.addDays(-30)},
                 {QStringLiteral("m60"), hoje.addDays(-60)},
                 {QStringLiteral("m90"), hoje.addDays(-90)},
                 {QStringLiteral("m365"), hoje.addDays(-365)},
                 {QStringLiteral("p30"), hoje.addDays(30)},
                 {QStringLiteral("p60"), hoje.addDays(60)}};
        QString sql = QStringLiteral("select count(*)");
        // Open amounts by due date.
        static const char* const vencimentos[6] = {
            "mf.dt_vencto between :m30 and :m1", "mf.dt_vencto between :m60 and :m1", "mf.dt_vencto < :hoje",
            "mf.dt_vencto between :hoje and :p30", "mf.dt_vencto between :hoje and :p60", "mf.dt_vencto >= :hoje"};
        for (int tipo : {2, 1})
            for (const char* v : vencimentos)
                sql += QStringLiteral(", sum(case when mf.id_tp_mov_financ = %1 and mf.dt_baixa is null and %2 then mf.vl_baixa end)")
                           .arg(tipo)
                           .arg(QLatin1String(v));
        // Settled amounts by payoff date.
        static const char* const baixas[5] = {"mf.dt_baixa >= :m30", "mf.dt_baixa >= :m60", "mf.dt_baixa >= :m90",
                                              "mf.dt_baixa >= :m365", "mf.dt_baixa is not null"};
        for (int tipo : {2, 1})
            for (const char* b : baixas)
                sql += QStringLiteral(", sum(case when mf.id_tp_mov_financ = %1 and %2 then mf.vl_baixa end)")
                           .arg(tipo)
                           .arg(QLatin1String(b));
        // The general figures under the boxes' filter.
        QString g = QStringLiteral("1 = 1");
        if (f.pendentes)
            g += QStringLiteral(" and mf.dt_baixa is null");
        if (f.atraso)
            g += QStringLiteral(" and ") + QLatin1String(kCondicaoAtraso);
        for (int tipo : {2, 1}) {
            const QString quando = QStringLiteral("case when mf.id_tp_mov_financ = %1 and %2 then ").arg(tipo).arg(g);
            sql += QStringLiteral(", min(") + quando + QStringLiteral("mf.dt_vencto end), max(") + quando
                   + QStringLiteral("mf.dt_vencto end), count(") + quando + QStringLiteral("mf.id_financeiro end), sum(") + quando
                   + QStringLiteral("mf.vl_baixa end)");
        }
        sql += QLatin1String(kJuncaoHistorico) + QLatin1String(kJuncaoPresente) + hEscopo(f, grupo, p);
        Rows r = platform::db::open(tr, sql, p);
        const bool temDocumentos = !r.eof() && r[0].asInt64() > 0;
        int c = 1;
        for (Decimal& v : h.pendentes.valores)
            v = temDocumentos ? hDec(r[c++]) : Decimal();
        c = 13;
        if (!f.pendentes) {
            ResumoBaixados b;
            for (Decimal& v : b.recebido)
                v = temDocumentos ? hDec(r[c++]) : Decimal();
            for (Decimal& v : b.pago)
                v = temDocumentos ? hDec(r[c++]) : Decimal();
            h.baixados = b;
        }
        c = 23;
        for (ResumoGeralTipo* t : {&h.recebimentos, &h.pagamentos}) {
            if (temDocumentos) {
                t->primeiro = hData(r[c]);
                t->ultimo = hData(r[c + 1]);
                t->quantidade = r[c + 2].asInt64();
                if (!r[c + 3].isNull())
                    t->total = r[c + 3].asDecimal();
            }
            c += 4;
        }
    }
    return h;
}

}  // namespace reports
