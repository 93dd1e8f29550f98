#include "finance/UnFechamentoViagem.h"
#include "shared/UnDatas.h"

#include "finance/UnNovoDocumentoFinanceiro.h"
#include "platform/db/Keys.h"
#include "shared/UnSaldoViagem.h"

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace finance {

namespace {

// A statement of the closing with the trip and period conditions, every
// value bound.
struct ConsultaFechamento {
    QString sql;
    Params params;

    ConsultaFechamento& e(const QString& coluna, const char* operador, const QVariant& valor)
    {
        const QString nome = QStringLiteral("p%1").arg(params.size());
        sql += QStringLiteral(" and %1 %2 :%3").arg(coluna, QLatin1String(operador), nome);
        params.emplace_back(nome, valor);
        return *this;
    }
    ConsultaFechamento& filtros(const QString& viagem, const QString& data, int idViagem, const QDate& inicio, const QDate& fim)
    {
        if (idViagem > 0)
            e(viagem, "=", idViagem);
        if (inicio.isValid())
            e(data, ">=", inicio);
        if (fim.isValid())
            e(data, "<=", fim);
        return *this;
    }
    Rows abre(Transaction& tr, const QString& fim) const { return platform::db::open(tr, sql + fim, params); }
};

QDate dataFechamento(const platform::db::Field& f) { return f.isNull() ? QDate() : f.asDate(); }

const QString kDoFechamento = QStringLiteral(" from mov_financeiro a"
                                             " inner join fix_tp_pagto p on (p.id_tp_pagto = a.id_tp_pagto)"
                                             " inner join tab_motivo_financ m on (m.id_motivo_financ = a.id_motivo_financ)"
                                             " where m.st_mostrar_fechamento_financ = 'S'");

std::vector<LinhaFechamento> linhasFechamento(Transaction& tr, const QString& condicao, const QString& ordem, int idViagem,
                                              const QDate& inicio, const QDate& fim)
{
    ConsultaFechamento c{QStringLiteral("select a.dt_baixa, a.vl_baixa, a.no_documento, m.ds_motivo_financ, a.ds_historico,"
                                        " p.ds_tp_pagto, a.id_tp_mov_financ")
                             + kDoFechamento + condicao,
                         {}};
    c.filtros(QStringLiteral("a.id_atualiza_kit"), QStringLiteral("a.dt_baixa"), idViagem, inicio, fim);
    std::vector<LinhaFechamento> linhas;
    for (Rows r = c.abre(tr, ordem); !r.eof(); r.next()) {
        LinhaFechamento l;
        l.data = dataFechamento(r[0]);
        l.valor = r[1].asDecimal();
        l.documento = r[2].asString().trimmed();
        l.motivo = r[3].asString().trimmed();
        l.historico = r[4].asString().trimmed();
        l.formaPagto = r[5].asString().trimmed();
        const int lado = r[6].asInteger();
        l.tipo = lado % 2 == 1 ? QStringLiteral("Pagto") : QStringLiteral("Recebto");
        linhas.push_back(l);
    }
    return linhas;
}

int indiceTipoPagto(int idTpPagto)
{
    for (std::size_t i = 0; i < kTiposPagtoFechamento.size(); ++i)
        if (kTiposPagtoFechamento[i] == idTpPagto)
            return int(i);
    return -1;
}

}  // namespace

Viagem LeViagem(Transaction& tr, int idViagem)
{
    Viagem v;
    if (idViagem <= 0)
        return v;
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select k.id_empresa, k.id_vendedor, e.nm_pesquisa, s.nm_pesquisa, g.nm_regiao_venda,"
                                                   " k.no_kit, k.dh_atualiza_inicial, k.dh_atualiza_final from mov_atualiza_kit k"
                                                   " left join cad_pessoa e on (e.id_pessoa = k.id_empresa)"
                                                   " left join cad_pessoa s on (s.id_pessoa = k.id_vendedor)"
                                                   " left join tab_regiao_venda g on (g.id_regiao_venda = k.id_regiao_venda)"
                                                   " where k.id_atualiza_kit = :viagem"),
                                    {{QStringLiteral("viagem"), idViagem}});
    if (r.eof())
        return v;
    v.existe = true;
    v.id = idViagem;
    v.idEmpresa = r[0].asInteger();
    v.idVendedor = r[1].asInteger();
    v.empresa = r[2].asString().trimmed();
    v.vendedor = r[3].asString().trimmed();
    v.regiao = r[4].asString().trimmed();
    v.kit = r[5].isNull() ? QString() : QString::number(r[5].asInteger());
    v.inicio = r[6].isNull() ? QDateTime() : r[6].asDateTime();
    v.fim = r[7].isNull() ? QDateTime() : r[7].asDateTime();
    return v;
}

int NumeroViagem(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

QString LegendaSaldoFinal(Decimal saldo)
{
    if (saldo > Decimal())
        return QStringLiteral("( Receber do Colaborador )");
    if (saldo < Decimal())
        return QStringLiteral("( Pagar ao Colaborador )");
    return QStringLiteral("( Sem Saldo a Transportar )");
}

FechamentoViagem CalculaFechamentoViagem(Transaction& tr, int idViagem, const QDate& inicio, const QDate& fim)
{
    FechamentoViagem f;
    f.movimentos = linhasFechamento(tr, QStringLiteral(" and a.id_tp_mov_financ in (1,2) and a.id_nf_comercio is null"),
                                    QStringLiteral(" order by a.dt_baixa, a.id_tp_mov_financ, a.no_documento"), idViagem, inicio, fim);
    for (const LinhaFechamento& l : f.movimentos)
        (l.tipo == QLatin1String("Pagto") ? f.totalPago : f.totalRecebido) += l.valor;
    f.despesas = linhasFechamento(tr, QStringLiteral(" and a.id_tp_mov_financ = 3"), QStringLiteral(" order by a.dt_baixa, a.no_documento"),
                                  idViagem, inicio, fim);
    for (const LinhaFechamento& l : f.despesas)
        f.totalDespesas += l.valor;

    {
        ConsultaFechamento c{QStringLiteral("select m.ds_motivo_financ, sum(a.vl_baixa) from mov_financeiro a"
                                            " inner join tab_motivo_financ m on (m.id_motivo_financ = a.id_motivo_financ)"
                                            " where m.st_mostrar_fechamento_financ = 'S' and a.id_tp_mov_financ = 3"),
                             {}};
        c.filtros(QStringLiteral("a.id_atualiza_kit"), QStringLiteral("a.dt_baixa"), idViagem, inicio, fim);
        for (Rows r = c.abre(tr, QStringLiteral(" group by 1")); !r.eof(); r.next())
            f.porMotivo.push_back({r[0].asString().trimmed(), r[1].asDecimal()});
    }
    {
        ConsultaFechamento c{QStringLiteral("select p.ds_tp_pagto, a.id_tp_pagto, sum(a.vl_baixa)") + kDoFechamento
                                 + QStringLiteral(" and a.id_tp_mov_financ = 3"),
                             {}};
        c.filtros(QStringLiteral("a.id_atualiza_kit"), QStringLiteral("a.dt_baixa"), idViagem, inicio, fim);
        for (Rows r = c.abre(tr, QStringLiteral(" group by 1, 2")); !r.eof(); r.next()) {
            f.porForma.push_back({r[0].asString().trimmed(), r[2].asDecimal()});
            if (r[1].asInteger() == -4)
                f.despesasDinheiro += r[2].asDecimal();
        }
    }
    {
        // What the trip's own seller collected and received.
        ConsultaFechamento c{QStringLiteral("select mf.dt_baixa, mf.vl_baixa, p.ds_tp_pagto, mf.no_documento, pe.nm_pesquisa, mf.dt_vencto,"
                                            " mf.vl_documento, mf.id_tp_pagto from mov_financeiro mf"
                                            " inner join mov_atualiza_kit mak on (mak.id_atualiza_kit = mf.id_atualiza_kit)"
                                            " left join fix_tp_pagto p on (p.id_tp_pagto = mf.id_tp_pagto)"
                                            " left join cad_pessoa pe on (pe.id_pessoa = mf.id_pessoa)"
                                            " where mf.id_tp_mov_financ = 2 and mf.dt_baixa is not null"
                                            " and mf.id_cobrador = mak.id_vendedor"),
                             {}};
        c.filtros(QStringLiteral("mf.id_atualiza_kit"), QStringLiteral("mf.dt_baixa"), idViagem, inicio, fim);
        for (Rows r = c.abre(tr, QStringLiteral(" order by mf.dt_baixa, mf.no_documento")); !r.eof(); r.next()) {
            LinhaCobranca l;
            l.data = dataFechamento(r[0]);
            l.valorRecebido = r[1].asDecimal();
            l.formaPagto = r[2].asString().trimmed();
            l.documento = r[3].asString().trimmed();
            l.cliente = r[4].asString().trimmed();
            l.vencimento = dataFechamento(r[5]);
            l.valorOriginal = r[6].asDecimal();
            f.totalCobrado += l.valorRecebido;
            if (const int i = indiceTipoPagto(r[7].asInteger()); i >= 0)
                f.cobrado[std::size_t(i)] += l.valorRecebido;
            f.cobrancas.push_back(l);
        }
    }
    {
        // The trip's sales by the operation's payment type: cash and cheques
        // by the settled value, cards by the document's.
        ConsultaFechamento c{QStringLiteral("select mc.id_tp_pagto, sum(mf.vl_baixa), sum(mf.vl_documento) from mov_financeiro mf"
                                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                                            " where mf.id_tp_mov_financ = 2 and mf.id_nf_comercio is not null"
                                            " and mc.id_st_nf in (3,5) and mc.id_atualiza_kit is not null"),
                             {}};
        c.filtros(QStringLiteral("mc.id_atualiza_kit"), QStringLiteral("mf.dt_emissao"), idViagem, inicio, fim);
        for (Rows r = c.abre(tr, QStringLiteral(" group by 1")); !r.eof(); r.next())
            if (const int i = indiceTipoPagto(r[0].asInteger()); i >= 0)
                f.vendas[std::size_t(i)] = i < 3 ? r[1].asDecimal() : r[2].asDecimal();
    }
    f.saldoAnterior = CalculaSaldoAnteriorViagem(idViagem, inicio);
    f.saldoFinal = f.saldoAnterior + f.totalPago - f.totalRecebido + f.vendas[0] + f.vendas[1] + f.cobrado[0] + f.cobrado[1]
                   - f.despesasDinheiro;
    f.legenda = LegendaSaldoFinal(f.saldoFinal);
    return f;
}

// --- balance transfer -------------------------------------------------------------------------

Decimal SaldoViagemATransferir(const Viagem& viagem)
{
    const QDate fim = viagem.fim.isValid() ? viagem.fim.date() : shared::hoje();
    return CalculaSaldoViagem(viagem.id, true, viagem.inicio.date(), fim);
}

MotivosTransferenciaSaldo LeMotivosTransferenciaSaldo(Transaction& tr)
{
    MotivosTransferenciaSaldo m;
    Rows r = platform::db::firstRow(tr, QStringLiteral("select coalesce(id_motivo_financ_saida_saldo, 0),"
                                                       " coalesce(id_motivo_financ_entrada_saldo, 0) from tab_parametro"));
    if (!r.eof()) {
        m.saida = r[0].asInteger();
        m.entrada = r[1].asInteger();
    }
    return m;
}

void GravaMotivosTransferenciaSaldo(Transaction& tr, const MotivosTransferenciaSaldo& m)
{
    platform::db::exec(tr,
                       QStringLiteral("update tab_parametro set id_motivo_financ_saida_saldo = :saida,"
                                      " id_motivo_financ_entrada_saldo = :entrada"),
                       {{QStringLiteral("saida"), m.saida > 0 ? QVariant(m.saida) : QVariant()},
                        {QStringLiteral("entrada"), m.entrada > 0 ? QVariant(m.entrada) : QVariant()}});
}

std::optional<RecusaTransferencia> ValidaTransferenciaSaldo(Transaction& tr, const QString& origemTexto, const QString& destinoTexto,
                                                              const MotivosTransferenciaSaldo& m)
{
    if (origemTexto.trimmed().isEmpty())
        return RecusaTransferencia{QStringLiteral("Informe o Nº Viagem com Saldo a Transferir"), 0};
    if (destinoTexto.trimmed().isEmpty())
        return RecusaTransferencia{QStringLiteral("Informe o Nº Viagem que Receberá o Saldo"), 1};
    const Viagem origem = LeViagem(tr, NumeroViagem(origemTexto));
    if (!origem.existe)
        return RecusaTransferencia{QStringLiteral("A Viagem com Saldo a Transferir não existe"), 0};
    const Viagem destino = LeViagem(tr, NumeroViagem(destinoTexto));
    if (!destino.existe)
        return RecusaTransferencia{QStringLiteral("A Viagem que Receberá o Saldo não existe"), 1};
    if (origem.id == destino.id)
        return RecusaTransferencia{QStringLiteral("A Viagem que Receberá o Saldo deve ser outra que não a Viagem com Saldo a Transferir"), 1};
    if (origem.idVendedor != destino.idVendedor)
        return RecusaTransferencia{QStringLiteral("O vendedor das duas viagens deve ser o mesmo"), -1};
    if (m.saida <= 0)
        return RecusaTransferencia{QStringLiteral("Informe o Motivo da Saída para Transferência de Saldo na aba de Configurações"), 2};
    if (m.entrada <= 0)
        return RecusaTransferencia{QStringLiteral("Informe o Motivo da Entrada para Transferência de Saldo na aba de Configurações"), 3};
    const auto motivo = [&tr](int id) {
        Rows r = platform::db::firstRow(tr,
                                        QStringLiteral("select coalesce(id_tp_mov_financ, 0), coalesce(st_mostrar_fechamento_financ, 'N')"
                                                       " from tab_motivo_financ where id_motivo_financ = :id"),
                                        {{QStringLiteral("id"), id}});
        return r.eof() ? std::pair<int, QString>{0, QString()} : std::pair<int, QString>{r[0].asInteger(), r[1].asString().trimmed()};
    };
    const auto saida = motivo(m.saida);
    const auto entrada = motivo(m.entrada);
    if (saida.first != 1)
        return RecusaTransferencia{QStringLiteral("O Motivo da Saída para Transferência de Saldo deve ser do tipo Pagamento"), 2};
    if (entrada.first != 2)
        return RecusaTransferencia{QStringLiteral("O Motivo da Entrada para Transferência de Saldo deve ser do tipo Recebimento"), 3};
    if (saida.second != QLatin1String("S"))
        return RecusaTransferencia{QStringLiteral("No Motivo da Saída para Transferência de Saldo deve estar marcada a opção de Mostrar no "
                                                  "Fechamento Financeiro"),
                                   2};
    if (entrada.second != QLatin1String("S"))
        return RecusaTransferencia{QStringLiteral("No Motivo da Entrada para Transferência de Saldo deve estar marcada a opção de Mostrar no "
                                                  "Fechamento Financeiro"),
                                   3};
    return std::nullopt;
}

std::vector<int> GeraLancamentosTransferencia(Transaction& tr, int idOrigem, int idDestino, Decimal saldo,
                                              const MotivosTransferenciaSaldo& m, int usuario)
{
    if (saldo.rounded(2) == Decimal())
        return {};
    const Viagem origem = LeViagem(tr, idOrigem);
    const Viagem destino = LeViagem(tr, idDestino);
    const QString numero = QString::number(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANCEIRO_DOC")));
    const QString curta = QStringLiteral("dd/MM/yyyy");
    const bool positivo = saldo > Decimal();
    struct Lado {
        const Viagem& viagem;
        int tipo, motivo;
        QString historico;
    } lados[2] = {
        {origem, positivo ? 2 : 1, positivo ? m.entrada : m.saida,
         positivo ? QStringLiteral("Da viagem %1 em %2").arg(destino.id).arg(destino.inicio.date().toString(curta))
                  : QStringLiteral("Para viagem %1 em %2").arg(destino.id).arg(origem.inicio.date().toString(curta))},
        {destino, positivo ? 1 : 2, positivo ? m.saida : m.entrada,
         positivo ? QStringLiteral("Para viagem %1 em %2").arg(origem.id).arg(origem.inicio.date().toString(curta))
                  : QStringLiteral("Da viagem %1 em %2").arg(origem.id).arg(destino.inicio.date().toString(curta))},
    };
    std::vector<int> chaves;
    for (int i = 0; i < 2; ++i) {
        const Lado& l = lados[i];
        NovoDocumentoFinanceiro d;
        d.numero = numero + QStringLiteral("/%1").arg(i + 1);
        d.pessoa = origem.idVendedor;
        d.empresa = l.viagem.idEmpresa;
        d.tipo = l.tipo;
        d.motivo = l.motivo;
        d.historico = l.historico;
        d.emissao = d.vencimento = d.baixa = l.viagem.inicio.date();
        d.documento = d.valorBaixa = saldo.abs();
        d.tpPagto = -4;
        d.situacaoCobranca = std::nullopt;
        d.observacao = QStringLiteral("Este lançamento foi gerado automaticamente pela rotina de Transferência de Saldo de Viagem");
        d.usuario = usuario;
        const int id = InsereDocumentoFinanceiro(tr, d);
        platform::db::exec(tr,
                           QStringLiteral("update mov_financeiro set id_atualiza_kit = :viagem, dt_vencto_orig = :vencto,"
                                          " dt_fluxo_caixa = :fluxo, id_log_inc = :usuario, dh_log_inc = :agora"
                                          " where id_financeiro = :id"),
                           {{QStringLiteral("viagem"), l.viagem.id},
                            {QStringLiteral("vencto"), d.vencimento},
                            {QStringLiteral("fluxo"), l.viagem.inicio.date()},
                            {QStringLiteral("usuario"), usuario != 0 ? QVariant(usuario) : QVariant()},
                            {QStringLiteral("agora"), shared::agoraEmpresa()},
                            {QStringLiteral("id"), id}});
        chaves.push_back(id);
    }
    return chaves;
}

}  // namespace finance
