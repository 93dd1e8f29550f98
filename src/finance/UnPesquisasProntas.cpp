#include "finance/UnPesquisasProntas.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "platform/db/Sql.h"

#include <QLocale>

using platform::Decimal;
using namespace platform::db;

namespace finance {

namespace {

const char* const kNomes[26] = {"Livro caixa do dia",
                                "Contas a receber em atraso",
                                "Contas a pagar em atraso",
                                "Contas a receber no dia",
                                "Contas a pagar no dia",
                                "Contas recebidas no dia",
                                "Contas pagas no dia",
                                "Cobranças bancárias pendentes",
                                "Boletos pendentes de impressão",
                                "Remessa de cobrança pendente",
                                "Retorno de cobrança pendente",
                                "Retorno de cobrança com erro",
                                "Lançados Hoje",
                                "Livro caixa do mês",
                                "Fluxo de caixa no mês",
                                "Extrato de Conta Corrente",
                                "Últimos Registros",
                                nullptr,
                                "Fluxo de Caixa no Dia",
                                "Fluxo de Caixa 30 Dias",
                                "Conciliação Pendente",
                                "Emitidos no Dia",
                                "Recibos Pendentes",
                                nullptr,
                                nullptr,
                                nullptr};

PeriodoGestao periodo(const QDate& de, const QDate& ate) { return PeriodoGestao{de, ate}; }

}  // namespace

QString NomeFiltroPreDefinido(int numero)
{
    if (numero < 0 || numero > 25 || !kNomes[numero])
        return QString();
    return QString::fromUtf8(kNomes[numero]);
}

QStringList ListaFiltrosPreDefinidos()
{
    QStringList l;
    for (int n = 0; n <= 22; ++n)
        if (kNomes[n])
            l << QString::fromUtf8(kNomes[n]);
    return l;
}

int NumeroFiltroPreDefinido(int indiceLista)
{
    if (indiceLista < 0 || indiceLista > 21)
        return -1;
    return indiceLista <= 16 ? indiceLista : indiceLista + 1;
}

FiltrosGestaoFinanceira FiltroPreDefinido(int numero, const QDate& hoje)
{
    FiltrosGestaoFinanceira f;
    const QDate primeiroMes(hoje.year(), hoje.month(), 1);
    const QDate ultimoMes(hoje.year(), hoje.month(), hoje.daysInMonth());
    // On a Monday "no dia" takes the weekend too.
    const QDate inicioDia = hoje.dayOfWeek() == Qt::Monday ? hoje.addDays(-2) : hoje;
    const auto cobranca = [&f] {
        f.tipoMovimento = TipoMovimentoGestao::Recebimentos;
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        f.formaPagto = kFormaPagtoBoleto;
    };
    switch (numero) {
    case 0:
        f.baixa = periodo(hoje, hoje);
        f.situacaoBaixa = SituacaoBaixa::Baixados;
        f.ordenacao = 7;
        break;
    case 1:
    case 2:
        f.tipoMovimento = numero == 1 ? TipoMovimentoGestao::Recebimentos : TipoMovimentoGestao::Pagamentos;
        f.vencimento = periodo(hoje.addDays(-31), hoje.addDays(-1));
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        break;
    case 3:
    case 4:
        f.tipoMovimento = numero == 3 ? TipoMovimentoGestao::Recebimentos : TipoMovimentoGestao::Pagamentos;
        f.vencimento = periodo(inicioDia, hoje);
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        break;
    case 5:
    case 6:
        f.tipoMovimento = numero == 5 ? TipoMovimentoGestao::Recebimentos : TipoMovimentoGestao::Pagamentos;
        f.baixa = periodo(hoje, hoje);
        f.situacaoBaixa = SituacaoBaixa::Baixados;
        f.ordenacao = 7;
        break;
    case 7:
        f.tipoMovimento = TipoMovimentoGestao::Recebimentos;
        f.naoRemetidas = true;
        f.naoImpressos = true;
        f.formaPagto = kFormaPagtoBoleto;
        f.boletosNaoImpressos = true;
        f.remessaPendente = true;
        f.retornoPendente = true;
        break;
    case 8:
        cobranca();
        f.boletosNaoImpressos = true;
        break;
    case 9:
        cobranca();
        f.remessaPendente = true;
        break;
    case 10:
        cobranca();
        f.retornoPendente = true;
        break;
    case 11:
        cobranca();
        f.retornoErro = true;
        break;
    case 12:
        f.ordenacao = 3;
        break;
    case 13:
        f.baixa = periodo(primeiroMes, ultimoMes);
        f.situacaoBaixa = SituacaoBaixa::Baixados;
        f.ordenacao = 7;
        break;
    case 14:
        f.vencimento = periodo(hoje, ultimoMes);
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        break;
    case 15:
        f.extrato = periodo(hoje, hoje);
        f.ordenacao = 8;
        break;
    case 16:
        f.ultimosRegistros = true;
        f.numRegistros = 30;
        f.ordenacao = 3;
        break;
    case 18:
        f.vencimento = periodo(hoje, hoje);
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        break;
    case 19:
        f.vencimento = periodo(hoje, hoje.addDays(29));
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        break;
    case 20:
        f.situacaoBaixa = SituacaoBaixa::Baixados;
        f.ordenacao = 7;
        f.semDataExtrato = true;
        break;
    case 21:
        f.emissao = periodo(hoje, hoje);
        f.ordenacao = 3;
        break;
    case 22:
        f.tipoMovimento = TipoMovimentoGestao::Recebimentos;
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        f.reciboImpresso = true;
        f.ordenacao = 7;
        break;
    case 23:
        f.situacaoBaixa = SituacaoBaixa::Pendentes;
        f.tipoMovFinanc = 8;
        f.incluirAntecipados = true;
        break;
    case 24:
        f.baixa = periodo(hoje.addDays(-29), hoje);
        f.situacaoBaixa = SituacaoBaixa::Baixados;
        f.ordenacao = 7;
        break;
    case 25:
        f.vencimento = periodo(primeiroMes, ultimoMes);
        f.excluirTransferenciaMesmoTitular = true;
        break;
    default:
        break;
    }
    return f;
}

const char* const kNadaConsta = "- Nada Consta -";

ResumoDia LeResumoDia(Transaction& tr, const QDate& hoje, const AcessoGestao& acesso)
{
    // Two branches, each found through its date index (the payoff of today;
    // the open documents due from 31 days back to today), the type kept
    // off the index ("+ 0") so the engine never walks a whole side.
    QString condicao = CondicaoAcessoGestao(acesso, QStringLiteral("mf"), QStringLiteral("tmf"));
    const QString juncao = condicao.contains(QLatin1String("tmf."))
                               ? QStringLiteral(" left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)")
                               : QString();
    if (!condicao.isEmpty())
        condicao = QStringLiteral(" and ") + condicao;
    const QString sql =
        QStringLiteral("select t, sum(vd), sum(qd), sum(vp), sum(qp), sum(va), sum(qa) from ("
                       " select mf.id_tp_mov_financ as t,"
                       " iif(mf.dt_vencto = :hoje1, mf.vl_baixa, 0) as vd, iif(mf.dt_vencto = :hoje2, 1, 0) as qd,"
                       " cast(0 as numeric(18,2)) as vp, 0 as qp,"
                       " iif(mf.dt_vencto < :hoje3, mf.vl_baixa, 0) as va, iif(mf.dt_vencto < :hoje4, 1, 0) as qa"
                       " from mov_financeiro mf")
        + juncao
        + QStringLiteral(" where mf.dt_vencto between :atraso and :hoje5 and mf.dt_baixa is null and mf.id_tp_mov_financ + 0 in (1, 2)")
        + condicao
        + QStringLiteral(" union all select mf.id_tp_mov_financ, cast(0 as numeric(18,2)), 0, mf.vl_baixa, 1,"
                         " cast(0 as numeric(18,2)), 0 from mov_financeiro mf")
        + juncao + QStringLiteral(" where mf.dt_baixa = :hoje6 and mf.id_tp_mov_financ + 0 in (1, 2)") + condicao
        + QStringLiteral(") group by t");
    Params p{{QStringLiteral("atraso"), hoje.addDays(-31)}};
    for (int i = 1; i <= 6; ++i)
        p.emplace_back(QStringLiteral("hoje%1").arg(i), hoje);
    ResumoDia r;
    for (Rows l = open(tr, sql, p); !l.eof(); l.next()) {
        const int tipo = l[0].asInteger();
        FiguraDia* alvo[3] = {tipo == 1 ? &r.aPagarDia : &r.aReceberDia, tipo == 1 ? &r.pagoDia : &r.recebidoDia,
                              tipo == 1 ? &r.aPagarAtraso : &r.aReceberAtraso};
        for (int k = 0; k < 3; ++k) {
            alvo[k]->valor = l[1 + 2 * k].asDecimal();
            alvo[k]->qtde = l[2 + 2 * k].asInt64();
        }
    }
    return r;
}

TextoPainel TextoFiguraDia(const FiguraDia& f, bool pagar)
{
    TextoPainel t;
    if (f.qtde <= 0) {
        t.texto = QString::fromUtf8(kNadaConsta);
        return t;
    }
    t.texto = f.valor.toBrazilian(2, true) + QStringLiteral(" (") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f.qtde)
              + QLatin1Char(')');
    t.negrito = true;
    t.cor = pagar ? TextoPainel::Cor::Vermelho : TextoPainel::Cor::Verde;
    return t;
}

TextoPainel TextoSaldoDia(const Decimal& receitas, const Decimal& despesas)
{
    TextoPainel t;
    const Decimal diferenca = receitas - despesas;
    if (diferenca.isZero()) {
        t.texto = QString::fromUtf8(kNadaConsta);
        return t;
    }
    t.negrito = true;
    const bool credito = !diferenca.isNegative();
    t.texto = diferenca.abs().toBrazilian(2, true) + (credito ? QStringLiteral(" C") : QStringLiteral(" D"));
    t.cor = credito ? TextoPainel::Cor::Verde : TextoPainel::Cor::Vermelho;
    return t;
}

}  // namespace finance
