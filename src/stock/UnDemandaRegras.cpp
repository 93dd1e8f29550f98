#include "stock/UnDemandaRegras.h"

#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"

#include <algorithm>

namespace stock {

namespace {

using Rounding = Decimal::Rounding;

int inteiroPar(const Decimal& v) { return int(v.rounded(0, Rounding::HalfEven).toScaled(0)); }
int inteiroAfastado(const Decimal& v) { return int(v.rounded(0, Rounding::HalfUp).toScaled(0)); }

// The largest quantity the forecast column holds.
const Decimal kMaiorPrevisao = Decimal::fromUnits(9999999990);  // 999,999.999

}  // namespace

MesAno ProximoMes(MesAno m) { return m.mes >= 12 ? MesAno{1, m.ano + 1} : MesAno{m.mes + 1, m.ano}; }
MesAno MesAnterior(MesAno m) { return m.mes <= 1 ? MesAno{12, m.ano - 1} : MesAno{m.mes - 1, m.ano}; }
MesAno MesDe(const QDate& dia) { return {dia.month(), dia.year()}; }

QString TextoMesAno(MesAno m)
{
    return QStringLiteral("%1/%2").arg(m.mes, 2, 10, QLatin1Char('0')).arg(m.ano, 4, 10, QLatin1Char('0'));
}

std::optional<MesAno> LeMesAno(const QString& texto)
{
    const QDate d = QDate::fromString(QStringLiteral("01/") + texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return MesDe(d);
}

std::vector<MesAno> MesesPeriodo(MesAno de, MesAno ate)
{
    std::vector<MesAno> meses;
    for (MesAno m = de; m <= ate; m = ProximoMes(m))
        meses.push_back(m);
    return meses;
}

MesAno MesAnteriorAoAtual(const QDate& hoje) { return MesAnterior(MesDe(hoje)); }

std::optional<FalhaPeriodo> ValidaPeriodoFechado(const QString& inicio, const QString& fim, const QDate& hoje)
{
    const std::optional<MesAno> de = LeMesAno(inicio);
    if (!de)
        return FalhaPeriodo{QStringLiteral("Mes / Ano informado icorretamente !"), 0};
    const std::optional<MesAno> ate = LeMesAno(fim);
    if (!ate)
        return FalhaPeriodo{QStringLiteral("Mes / Ano final informado icorretamente !"), 1};
    if (*ate < *de)
        return FalhaPeriodo{QStringLiteral("Mes / Ano final deve ser maior ou igual o Mes / Ano inicial !"), 0};
    if (!(*ate < MesDe(hoje)))
        return FalhaPeriodo{QStringLiteral("O cálculo da demanda só é possível para os meses já fechados."), 0};
    return std::nullopt;
}

// --- the demand history ----------------------------------------------------------------------

DemandaCalculada CalculaDemandaMes(const FigurasMesDemanda& f, const OpcoesHistoricoDemanda& o)
{
    DemandaCalculada r;
    const Decimal liquido = f.vendido - f.atipico;
    const int diasComEstoque = f.diasMes - f.diasZerado;
    if (liquido > Decimal(0) && diasComEstoque > 0)
        r.vendaPerdida = liquido / Decimal(diasComEstoque) * Decimal(f.diasZerado);
    else
        r.vendaPerdida = f.previsao > Decimal(0) ? f.previsao : Decimal(0);
    const Decimal base = o.adicionaPerdidas ? liquido + r.vendaPerdida : liquido;
    if (o.adicionaPerdas)
        r.perdaEstoque = base * f.poPerdaEstoque / Decimal(100);
    r.demanda = base;
    if (o.adicionaPerdas)
        r.demanda += o.perdasLancadas ? f.perdaLancada : r.perdaEstoque;
    return r;
}

Decimal QuantidadeNormal(const HistoricoAnterior& h, bool atacado, const Decimal& fator)
{
    if (!h.existe)
        return Decimal(0);
    if (atacado)
        return h.operacoesAtacado > 0 ? h.vendidoAtacado / Decimal(h.operacoesAtacado) * fator : Decimal(0);
    const int operacoes = h.operacoes - h.operacoesAtacado;
    return operacoes > 0 ? (h.vendido - h.vendidoAtacado) / Decimal(operacoes) * fator : Decimal(0);
}

bool VendaAtipica(bool tipoMarcaAtipica, const Decimal& quantidade, const Decimal& normal)
{
    return tipoMarcaAtipica && normal > Decimal(0) && quantidade > normal;
}

// --- the forecast -----------------------------------------------------------------------------

std::array<MesAno, 13> MesesAnteriores(MesAno alvo)
{
    std::array<MesAno, 13> meses;
    MesAno m = alvo;
    for (MesAno& d : meses)
        d = m = MesAnterior(m);
    return meses;
}

ResultadoPrevisao CalculaPrevisao(int metodo, const std::array<ValorMesPrevisao, 13>& d)
{
    using Origem = ValorMesPrevisao::Origem;
    ResultadoPrevisao r;
    int situacao = kSituacaoHistorico;
    // Reads Dk (k from 1): the value, or none; an earlier forecast or a
    // missing month marks the situation (the seasonal rule leaves a
    // missing month alone: it stops anyway).
    const auto le = [&](int k, bool marcaFalta = true) -> std::optional<Decimal> {
        const ValorMesPrevisao& v = d[size_t(k - 1)];
        switch (v.origem) {
        case Origem::Historico:
            return v.valor;
        case Origem::Previsao:
            if (situacao != kSituacaoIncompleta)
                situacao = kSituacaoComPrevisao;
            return v.valor;
        case Origem::Nenhuma:
            if (marcaFalta)
                situacao = kSituacaoIncompleta;
            return std::nullopt;
        }
        return std::nullopt;
    };
    const auto semValor = [&] {
        r.escrita = ResultadoPrevisao::Escrita::Situacao;
        r.situacao = kSituacaoSemValor;
        return r;
    };
    std::optional<Decimal> f;
    bool limitado = false;  // the rules whose result may exceed the column
    switch (metodo) {
    case kSazonal: {
        const auto d1 = le(1, false), d12 = le(12, false), d13 = le(13, false);
        if (!d1 || !d12 || !d13)
            return semValor();
        if (*d13 <= Decimal(0))
            return r;
        f = *d1 * *d12 / *d13;
        limitado = true;
        break;
    }
    case kCrescimento13:
    case kCrescimento7:
    case kCrescimento4: {
        const int k = metodo == kCrescimento13 ? 13 : metodo == kCrescimento7 ? 7 : 4;
        std::vector<std::optional<Decimal>> v(size_t(k + 1));
        bool algum = false;
        for (int i = 1; i <= k; ++i) {
            v[size_t(i)] = le(i);
            algum = algum || v[size_t(i)].has_value();
        }
        if (!algum)
            return semValor();
        Decimal soma;
        int n = 0;
        for (int i = 2; i <= k; ++i)
            if (v[size_t(i)] && *v[size_t(i)] > Decimal(0) && v[size_t(i - 1)]) {
                soma += *v[size_t(i - 1)] / *v[size_t(i)];
                ++n;
            }
        if (n == 0 || !v[1] || *v[1] <= Decimal(0)) {
            r.situacao = kSituacaoCriada;
            return r;
        }
        f = soma / Decimal(n) * *v[1];
        limitado = true;
        break;
    }
    case kUltimoCrescimento: {
        const auto d1 = le(1), d2 = le(2);
        if (!d1 || !d2)
            return semValor();
        f = *d2 > Decimal(0) ? *d1 / *d2 * *d1 : Decimal(0);
        limitado = true;
        break;
    }
    case kMesmoMesAnoAnterior: {
        const auto d12 = le(12);
        if (!d12)
            return semValor();
        f = *d12;
        break;
    }
    case kMedia12:
    case kMedia6:
    case kMedia3: {
        const int n = metodo == kMedia12 ? 12 : metodo == kMedia6 ? 6 : 3;
        Decimal soma;
        int conta = 0;
        for (int i = 1; i <= n; ++i)
            if (const auto v = le(i)) {
                soma += *v;
                ++conta;
            }
        if (conta == 0)
            return semValor();
        f = soma / Decimal(conta);
        break;
    }
    case kUltimoMes: {
        const auto d1 = le(1);
        if (!d1 || *d1 <= Decimal(0))
            return semValor();
        f = *d1;
        break;
    }
    default:
        return r;
    }
    // Written with two places; what the column cannot hold is not written.
    const Decimal escrita = f->rounded(2);
    if ((limitado && *f > kMaiorPrevisao) || escrita > kMaiorPrevisao) {
        r.escrita = ResultadoPrevisao::Escrita::Situacao;
        r.situacao = kSituacaoExcedida;
        return r;
    }
    r.escrita = ResultadoPrevisao::Escrita::Quantidade;
    r.situacao = situacao;
    r.quantidade = escrita;
    return r;
}

// --- the evaluation of the stock ----------------------------------------------------------

namespace {

// Today's day with 31 counted as 30: every month has 30 days here.
int diaComercial(const QDate& hoje) { return std::min(hoje.day(), 30); }

}  // namespace

int DemandaPrevista(const QDate& hoje, int dias, const PrevisaoDoMes& previsao)
{
    bool falta = false;
    const auto inteiro = [&](MesAno m) -> Decimal {
        const std::optional<Decimal> f = previsao(m);
        if (!f) {
            falta = true;
            return Decimal(0);
        }
        return Decimal(inteiroPar(*f));
    };
    MesAno m = MesDe(hoje);
    const int d = diaComercial(hoje);
    const int primeiro = std::max(0, std::min(30 - d, dias));
    qint64 total = inteiroPar(inteiro(m) / Decimal(30) * Decimal(primeiro));
    int resto = dias - primeiro;
    if (resto >= 30)
        m = ProximoMes(m);
    while (resto >= 30) {
        total += inteiro(m).toScaled(0);
        resto -= 30;
        if (resto >= 30)
            m = ProximoMes(m);
    }
    if (resto > 0) {
        m = ProximoMes(m);
        total += inteiroPar(inteiro(m) / Decimal(30) * Decimal(resto));
    }
    return falta ? -1 : int(total);
}

int PrazoFimEstoque(const QDate& hoje, const Decimal& estoque, const PrevisaoDoMes& previsao)
{
    Decimal s(inteiroAfastado(estoque));
    MesAno m = MesDe(hoje);
    const std::optional<Decimal> atual = previsao(m);
    if (!atual)
        return 999;
    const int h = 30 - diaComercial(hoje);
    const Decimal j = *atual * Decimal(h) / Decimal(30);
    if (s <= j)
        return j == Decimal(0) ? 0 : inteiroAfastado(Decimal(h) * s / j);
    int dias = h;
    s -= j;
    // A run of months forecast at 0 never uses the stock up: after a
    // hundred years of them the cover is undetermined.
    for (int meses = 0; s > Decimal(0); ++meses) {
        m = ProximoMes(m);
        const std::optional<Decimal> f = previsao(m);
        if (!f || meses >= 1200)
            return 999;
        if (s <= *f)
            return dias + inteiroAfastado(s / *f * Decimal(30));
        dias += 30;
        s -= *f;
    }
    return dias;
}

PosicaoDemanda SomaPosicoes(const std::vector<PosicaoEmpresaDemanda>& empresas)
{
    PosicaoDemanda p;
    for (const PosicaoEmpresaDemanda& e : empresas) {
        p.estoque += Decimal(inteiroPar(e.estoque));
        p.saidaPendente += Decimal(inteiroPar(e.saidaPendente));
        p.entradaPendente += Decimal(inteiroPar(e.entradaPendente));
    }
    p.disponivel = p.estoque - p.saidaPendente;
    p.estoqueFinal = p.disponivel + p.entradaPendente;
    return p;
}

AvaliacaoEstoque AvaliaEstoque(const Decimal& estoqueFinal, const Decimal& estoqueMinimo, int demandaPrevista,
                               int diasCobertura, int diasGiro, OndeAvalia onde)
{
    AvaliacaoEstoque a;
    a.demandaPrevista = demandaPrevista;
    if (demandaPrevista >= 0) {
        const Decimal j = estoqueFinal - estoqueMinimo - Decimal(demandaPrevista);
        a.estoquePrevisto = j;
        if (j < Decimal(0))
            a.sugestaoCompra = Decimal(inteiroAfastado(-j));
    }
    a.diasEstoque = std::max(diasCobertura, 0);
    if (a.sugestaoCompra > Decimal(0))
        a.acao = kAcaoComprar;
    else if (diasCobertura == 999 || (demandaPrevista < 0 && onde == OndeAvalia::Produto))
        a.acao = kAcaoIndeterminada;
    else if (diasCobertura > diasGiro)
        a.acao = kAcaoExcesso;
    else
        a.acao = kAcaoNormal;
    return a;
}

// --- the ABC classes --------------------------------------------------------------------------

std::vector<ProdutoAbc> ClassificaAbc(std::vector<ProdutoAbc> produtos, bool porValor, const Decimal& a,
                                      const Decimal& b)
{
    std::stable_sort(produtos.begin(), produtos.end(), [](const ProdutoAbc& x, const ProdutoAbc& y) {
        if (x.valor != y.valor)
            return x.valor > y.valor;
        return x.idProduto < y.idProduto;
    });
    Decimal total;
    for (ProdutoAbc& p : produtos) {
        total += p.valor;
        p.acumulado = total;
        p.classe = 'C';
    }
    if (total > Decimal(0))
        for (ProdutoAbc& p : produtos)
            p.percentual = shared::proportionRoundedHalfUp(p.acumulado, Decimal(100), total, 2);
    if (porValor) {
        // Without a positive total there is no share to rank by.
        if (total <= Decimal(0))
            return produtos;
        for (size_t i = 0; i < produtos.size(); ++i) {
            ProdutoAbc& p = produtos[i];
            if (i == 0 || p.percentual < a)
                p.classe = 'A';
            else if (p.percentual < a + b)
                p.classe = 'B';
        }
        return produtos;
    }
    const Decimal n(int(produtos.size()));
    const size_t nA = size_t(std::max(0, inteiroPar(a * n / Decimal(100))));
    const size_t nB = size_t(std::max(0, inteiroPar(b * n / Decimal(100))));
    for (size_t i = 0; i < produtos.size(); ++i)
        if (i < nA)
            produtos[i].classe = 'A';
        else if (i < nA + nB)
            produtos[i].classe = 'B';
    return produtos;
}

Decimal MedidaDemandaAbc(int criterio, const Decimal& demanda, const Decimal& qtVenda, const Decimal& vlVenda,
                         const Decimal& vlCmv)
{
    if (criterio == 0)
        return demanda;
    if (qtVenda == Decimal(0))
        return Decimal(0);
    if (criterio == 1)
        return demanda * (vlVenda / qtVenda);
    return demanda * ((vlVenda - vlCmv) / qtVenda);
}

// --- the average sales ----------------------------------------------------------------------

int VendaMedia30Dias(const Decimal& vendido, int dias)
{
    return int(shared::proportionRoundedHalfUp(vendido, Decimal(30), Decimal(dias), 0).toScaled(0));
}

// --- the purchase suggestion ------------------------------------------------------------

SituacaoEstoqueSugestao AvaliaSituacaoEstoque(int idProduto, const Decimal& atual, const Decimal& minimo,
                                              const Decimal& maximo)
{
    if (atual < Decimal(0))
        return {QStringLiteral("Estoque Negativo"), 255};
    if (minimo > Decimal(0) && minimo > atual)
        return {QStringLiteral("Abaixo do Mínimo"), 16711680};
    if (maximo > Decimal(0) && atual > maximo)
        return {QStringLiteral("Acima do Máximo"), 16711808};
    if (atual == Decimal(0))
        return {QStringLiteral("Sem Estoque"), 0};
    if (idProduto > 0)
        return {QStringLiteral("Normal"), 32768};
    return {QString(), 8421504};
}

int CorRgb(int corBgr)
{
    const int r = corBgr & 0xFF, g = (corBgr >> 8) & 0xFF, b = (corBgr >> 16) & 0xFF;
    return (r << 16) | (g << 8) | b;
}

}  // namespace stock
