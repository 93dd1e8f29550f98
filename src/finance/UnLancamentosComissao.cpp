#include "finance/UnLancamentosComissao.h"

#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <set>
#include <utility>
#include <vector>

namespace finance {

using platform::Decimal;
using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;

namespace {

// Documents (or settlements) written per commit: each under a savepoint of
// its own, so one that fails leaves nothing of itself.
constexpr int kPorCommit = 200;

void tomaTrava(Transaction& trava)
{
    for (;;) {
        try {
            if (exec(trava, QStringLiteral("update SIS_TRAVA_COMISSAO set DH_INICIO = current_timestamp where NM_TRAVA = "
                                           "'LANCAMENTOS'"))
                == 0)
                exec(trava, QStringLiteral("insert into SIS_TRAVA_COMISSAO (NM_TRAVA, DH_INICIO) values ('LANCAMENTOS', "
                                           "current_timestamp)"));
            return;
        } catch (const DatabaseError& e) {
            if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
                throw;
            if (trava.active())
                trava.rollback();
        }
    }
}

struct Lancamento {
    QString tipo;
    QVariant idNfComercio, idFinanceiro, idAcerto;
    QVariant idEmpresa, idVendedor;
    QString serie, documento;
    QDate emissao;
    QVariant idCliente;
    QString nomeCliente;
    Decimal operacao, base, percentual, comissao;
    QString irrf;
    QDate credito;
    QString recebimento, entrega, pagar;
};

void grava(Transaction& tr, const Lancamento& l)
{
    const auto data = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); };
    exec(tr,
         QStringLiteral("insert into mov_comissao (TP_REGISTRO, ID_NF_COMERCIO, ID_FINANCEIRO, ID_ACERTO_COMISSAO, ID_EMPRESA, "
                        "ID_VENDEDOR, DS_SERIE, NO_DOCUMENTO, DT_EMISSAO, ID_CLIENTE, NM_CLIENTE, VL_OPERACAO, VL_BASE_COMISSAO, "
                        "PO_COMISSAO, VL_COMISSAO, ST_IRRF, DT_CREDITO, ST_RECEBIMENTO, ST_ENTREGA, ID_COMISSAO_GERADA, "
                        "ST_CANCELADA, ST_PAGAR) values (:tp, :nf, :fin, :acerto, :empresa, :vendedor, :serie, :documento, "
                        ":emissao, :cliente, :nome, :operacao, :base, :po, :comissao, :irrf, :credito, :recebimento, :entrega, "
                        "null, 'N', :pagar)"),
         {{"tp", l.tipo},
          {"nf", l.idNfComercio},
          {"fin", l.idFinanceiro},
          {"acerto", l.idAcerto},
          {"empresa", l.idEmpresa},
          {"vendedor", l.idVendedor},
          {"serie", l.serie.left(3)},
          {"documento", l.documento.left(10)},
          {"emissao", data(l.emissao)},
          {"cliente", l.idCliente},
          {"nome", l.nomeCliente.left(50)},
          {"operacao", dec(Arredonda(l.operacao, 2))},
          {"base", dec(Arredonda(l.base, 2))},
          {"po", dec(Arredonda(l.percentual, 2))},
          {"comissao", dec(Arredonda(l.comissao, 2))},
          {"irrf", l.irrf},
          {"credito", data(l.credito)},
          {"recebimento", l.recebimento},
          {"entrega", l.entrega},
          {"pagar", l.pagar}});
}

// One document of the period, with what its postings read of the type,
// the phase, the client and the items.
struct Documento {
    int id = 0;
    QVariant idEmpresa;
    struct Slot {
        int vendedor = 0;
        Decimal percentual;
        bool noFaturamento = false;
    };
    Slot vagas[5];
    QString serie, numero;
    QDate emissao;
    QVariant idCliente;
    QString nomeCliente;
    Decimal total, base;
    QString pagar, entrega;
    bool temLancamentos = false;  // some posting already made: post only what is missing
};

// The period's parameters; the condition on the company (in `coluna`) when
// one is chosen.
QString textoPeriodo(const PeriodoLancamentoComissao& p, const QString& coluna, Params& params)
{
    params.push_back({QStringLiteral("inicial"), p.inicial});
    params.push_back({QStringLiteral("final"), p.final});
    if (p.idEmpresa == 0)
        return QString();
    params.push_back({QStringLiteral("empresa"), p.idEmpresa});
    return QStringLiteral(" and %1 = :empresa").arg(coluna);
}

// Some seller slot of the document credited on receipt.
QString slotNoRecebimento()
{
    QStringList vagas;
    for (const char* n : {"", "2", "3", "4", "5"})
        vagas << QStringLiteral("(coalesce(mc.id_vendedor%1, 0) > 0 and coalesce(mc.st_credito_fat%1, 'N') <> 'S')")
                     .arg(QLatin1String(n));
    return vagas.join(QStringLiteral(" or "));
}

std::vector<Documento> documentosDoPeriodo(Transaction& tr, const PeriodoLancamentoComissao& periodo)
{
    Params params;
    const QString empresa = textoPeriodo(periodo, QStringLiteral("mc.id_empresa"), params);
    Rows r = platform::db::stream(
        tr,
        QStringLiteral("select mc.id_nf_comercio, mc.id_empresa, mc.id_vendedor, mc.id_vendedor2, mc.id_vendedor3, mc.id_vendedor4, "
                       "mc.id_vendedor5, mc.po_comissao, mc.po_comissao2, mc.po_comissao3, mc.po_comissao4, mc.po_comissao5, "
                       "mc.st_credito_fat, mc.st_credito_fat2, mc.st_credito_fat3, mc.st_credito_fat4, mc.st_credito_fat5, "
                       "mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao, mc.id_destinatario_remetente, mc.vl_total_nf, "
                       "mc.vl_produtos, mc.vl_desconto, mc.id_situacao_orcamento, tno.st_comissao_pagar, tno.st_verifica_fase, "
                       "fase.st_pagar_comissao, cli.nm_pesquisa, "
                       "iif(exists (select 1 from mov_comissao c where c.id_nf_comercio = mc.id_nf_comercio), 1, 0) "
                       "as tem_lancamentos, "
                       "(select coalesce(sum(i.qt_produto * i.vl_frete_unit), 0) from mov_nf_comercio_item i "
                       " where i.id_nf_comercio = mc.id_nf_comercio and i.st_frete_incluso = 'S') as vl_frete_incluso "
                       "from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
                       "left join fix_situacao_orcamento fase on (fase.id_situacao_orcamento = mc.id_situacao_orcamento) "
                       "left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente) "
                       "where mc.dt_emissao between :inicial and :final and mc.id_st_nf = 3 and tno.st_comissao_pagar = 'S' "
                       "and (not exists (select 1 from mov_comissao c where c.id_nf_comercio = mc.id_nf_comercio) "
                       // A seller credited on receipt and an installment without
                       // its posting: a settlement took the open one away.
                       "or (") + slotNoRecebimento() + QStringLiteral(") and exists (select 1 from mov_financeiro f "
                       "where f.id_nf_comercio = mc.id_nf_comercio and f.id_comissao_gerada is null "
                       "and not exists (select 1 from mov_comissao c "
                       "where c.id_financeiro = f.id_financeiro and c.tp_registro = '2')))")
            + empresa + QStringLiteral(" order by mc.id_nf_comercio"),
        params);
    std::vector<Documento> docs;
    static const char* const sufixo[] = {"", "2", "3", "4", "5"};
    for (; !r.eof(); r.next()) {
        Documento d;
        d.id = r["ID_NF_COMERCIO"].asInteger();
        d.temLancamentos = r["TEM_LANCAMENTOS"].asInteger() != 0;
        d.idEmpresa = r["ID_EMPRESA"].value();
        for (int s = 0; s < 5; ++s) {
            d.vagas[s].vendedor = r[QStringLiteral("ID_VENDEDOR%1").arg(QLatin1String(sufixo[s]))].asInteger();
            d.vagas[s].percentual = r[QStringLiteral("PO_COMISSAO%1").arg(QLatin1String(sufixo[s]))].asDecimal();
            d.vagas[s].noFaturamento =
                r[QStringLiteral("ST_CREDITO_FAT%1").arg(QLatin1String(sufixo[s]))].asString() == QLatin1String("S");
        }
        d.serie = r["DS_SERIE_NF"].asString();
        d.numero = r["NR_NOTA_FISCAL"].asString();
        d.emissao = r["DT_EMISSAO"].asDate();
        d.idCliente = r["ID_DESTINATARIO_REMETENTE"].value();
        d.nomeCliente = r["NM_PESQUISA"].asString();
        d.total = r["VL_TOTAL_NF"].asDecimal();
        d.base = r["VL_PRODUTOS"].asDecimal() - r["VL_DESCONTO"].asDecimal() - r["VL_FRETE_INCLUSO"].asDecimal();
        d.pagar = r["ST_COMISSAO_PAGAR"].asString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        const bool semFase = r["ID_SITUACAO_ORCAMENTO"].isNull();
        const bool verifica = r["ST_VERIFICA_FASE"].asString() == QLatin1String("S");
        d.entrega = (!semFase && verifica && r["ST_PAGAR_COMISSAO"].asString() == QLatin1String("N")) ? QStringLiteral("N")
                                                                                                       : QStringLiteral("S");
        docs.push_back(std::move(d));
    }
    return docs;
}

// The postings of one document it has not got yet: a seller's billing
// posting, or an installment's receipt posting for a seller (an installment
// settled after its posting lost the open one and is posted again, now
// received). What a run posted before stays as it is.
void lancaDocumento(Transaction& tr, const Documento& d, ResultadoLancamentoComissao& res)
{
    std::set<std::pair<int, int>> faturados;  // (seller, 0)
    std::set<std::pair<int, int>> recebidos;  // (seller, installment)
    for (Rows e = d.temLancamentos ? platform::db::open(tr,
                                                        QStringLiteral("select tp_registro, id_vendedor, id_financeiro from "
                                                                       "mov_comissao where id_nf_comercio = :id"),
                                                        {{"id", d.id}})
                                   : Rows();
         !e.eof(); e.next()) {
        const int vendedor = e[1].isNull() ? 0 : e[1].asInteger();
        if (e[0].asString().trimmed() == QLatin1String("1"))
            faturados.insert({vendedor, 0});
        else if (!e[2].isNull())
            recebidos.insert({vendedor, e[2].asInteger()});
    }
    Lancamento base;
    base.idNfComercio = d.id;
    base.idEmpresa = d.idEmpresa;
    base.emissao = d.emissao;
    base.idCliente = d.idCliente;
    base.nomeCliente = d.nomeCliente;
    base.irrf = QStringLiteral("S");
    base.entrega = d.entrega;
    base.pagar = d.pagar;
    const Decimal cem = Decimal::fromInt64(100);
    bool parcelasLidas = false;
    bool semTotalAnotado = false;
    struct Parcela {
        int id;
        QString numero;
        Decimal valor;
        QDate baixa, vencimento;
        bool paga;  // its commission was paid under a protocol
    };
    std::vector<Parcela> parcelas;
    for (const Documento::Slot& s : d.vagas) {
        if (s.vendedor <= 0)
            continue;
        Lancamento l = base;
        l.idVendedor = s.vendedor;
        l.percentual = s.percentual;
        if (s.noFaturamento) {
            if (faturados.count({s.vendedor, 0}))
                continue;
            l.tipo = QStringLiteral("1");
            l.serie = d.serie;
            l.documento = d.numero;
            l.operacao = d.total;
            l.base = d.base;
            l.comissao = Arredonda(l.base * s.percentual / cem, 4);
            l.credito = d.emissao;
            l.recebimento = QStringLiteral("S");
            grava(tr, l);
            ++res.lancamentos;
            continue;
        }
        if (!parcelasLidas) {
            parcelasLidas = true;
            for (Rows p = platform::db::open(tr,
                                             QStringLiteral("select id_financeiro, no_documento, vl_documento, dt_baixa, dt_vencto, "
                                                            "id_comissao_gerada from mov_financeiro where id_nf_comercio = :id "
                                                            "order by id_financeiro"),
                                             {{"id", d.id}});
                 !p.eof(); p.next())
                parcelas.push_back({p[0].asInteger(), p[1].asString(), p[2].asDecimal(), p[3].isNull() ? QDate() : p[3].asDate(),
                                    p[4].isNull() ? QDate() : p[4].asDate(), !p[5].isNull()});
        }
        if (parcelas.empty())
            continue;
        if (d.total.isZero()) {
            if (!semTotalAnotado)
                res.semValorTotal << (d.serie.trimmed().isEmpty() ? d.numero : d.serie.trimmed() + QLatin1Char('/') + d.numero);
            semTotalAnotado = true;
            continue;
        }
        for (const Parcela& p : parcelas) {
            // Posted already, or paid with the row it was split from.
            if (recebidos.count({s.vendedor, p.id}) || p.paga)
                continue;
            Lancamento r = l;
            r.tipo = QStringLiteral("2");
            r.idFinanceiro = p.id;
            r.documento = p.numero;
            r.operacao = p.valor;
            r.base = Arredonda(d.base * p.valor / d.total, 4);
            r.comissao = Arredonda(r.base * s.percentual / cem, 4);
            r.credito = p.baixa.isValid() ? p.baixa : p.vencimento;
            r.recebimento = p.baixa.isValid() ? QStringLiteral("S") : QStringLiteral("N");
            grava(tr, r);
            ++res.lancamentos;
        }
    }
}

struct Acerto {
    int id = 0;
    QVariant idEmpresa, idVendedor;
    QDate pagamento;
    QString historico, irrf;
    Decimal valor;
    bool acrescimo = false;
};

std::vector<Acerto> acertosDoPeriodo(Transaction& tr, const PeriodoLancamentoComissao& periodo)
{
    Params params;
    const QString empresa = textoPeriodo(periodo, QStringLiteral("a.id_empresa"), params);
    Rows r = platform::db::stream(
        tr,
        QStringLiteral("select a.id_acerto_comissao, a.id_empresa, a.id_vendedor, a.dt_pagamento, a.ds_acerto, a.vl_acerto, "
                       "a.st_irrf, a.tp_acerto from mov_acerto_comissao a where a.dt_pagamento between :inicial and :final "
                       "and not exists (select 1 from mov_comissao c where c.id_acerto_comissao = a.id_acerto_comissao)")
            + empresa + QStringLiteral(" order by a.id_acerto_comissao"),
        params);
    std::vector<Acerto> acertos;
    for (; !r.eof(); r.next()) {
        Acerto a;
        a.id = r[0].asInteger();
        a.idEmpresa = r[1].value();
        a.idVendedor = r[2].value();
        a.pagamento = r[3].asDate();
        a.historico = r[4].asString();
        a.valor = r[5].asDecimal();
        a.irrf = r[6].asString();
        a.acrescimo = r[7].asString() == QLatin1String("A");
        acertos.push_back(std::move(a));
    }
    return acertos;
}

bool lancaAcerto(Transaction& tr, const Acerto& a)
{
    if (platform::db::exists(tr, QStringLiteral("select first 1 1 from mov_comissao where id_acerto_comissao = :id"),
                             {{"id", a.id}}))
        return false;
    Lancamento l;
    l.tipo = QStringLiteral("3");
    l.idAcerto = a.id;
    l.idEmpresa = a.idEmpresa;
    l.idVendedor = a.idVendedor;
    l.emissao = a.pagamento;
    l.idCliente = a.idEmpresa;
    l.nomeCliente = a.historico;
    l.operacao = a.valor;
    l.base = a.valor;
    l.comissao = a.acrescimo ? a.valor : Decimal() - a.valor;
    l.irrf = a.irrf;
    l.credito = a.pagamento;
    l.recebimento = QStringLiteral("S");
    l.entrega = QStringLiteral("S");
    l.pagar = QStringLiteral("S");
    grava(tr, l);
    return true;
}

// Writes each item under a savepoint, committing every kPorCommit items; a
// failure undoes its item, commits the ones before it and goes on up.
template <class Item, class Escreve>
void escreveEmGrupos(Transaction& tr, const std::vector<Item>& itens, int& feitos, int total, const ProgressoLancamento& progresso,
                     Escreve escreve)
{
    int noGrupo = 0;
    for (const Item& item : itens) {
        {
            platform::db::Savepoint ponto(tr);
            try {
                escreve(item);
                ponto.release();
            } catch (...) {
                ponto.undo();
                tr.commit();
                throw;
            }
        }
        if (++noGrupo == kPorCommit) {
            tr.commit();
            noGrupo = 0;
        }
        ++feitos;
        if (progresso)
            progresso(feitos, total);
    }
    if (tr.active())
        tr.commit();
}

}  // namespace

ResultadoLancamentoComissao GeraLancamentosComissao(Database& database, const PeriodoLancamentoComissao& periodo,
                                                    const ProgressoLancamento& progresso)
{
    // Runs follow each other: the lock row stays held until this one ends.
    Transaction trava(&database, Transaction::EndAction::Rollback);
    tomaTrava(trava);

    Transaction tr(&database, Transaction::EndAction::Rollback);
    ResultadoLancamentoComissao res;
    const std::vector<Documento> docs = documentosDoPeriodo(tr, periodo);
    const std::vector<Acerto> acertos = acertosDoPeriodo(tr, periodo);
    res.documentos = int(docs.size());
    res.acertos = int(acertos.size());
    const int total = res.documentos + res.acertos;
    int feitos = 0;
    escreveEmGrupos(tr, docs, feitos, total, progresso, [&](const Documento& d) { lancaDocumento(tr, d, res); });
    escreveEmGrupos(tr, acertos, feitos, total, progresso, [&](const Acerto& a) {
        if (lancaAcerto(tr, a))
            ++res.lancamentos;
    });
    trava.rollback();
    return res;
}

}  // namespace finance
