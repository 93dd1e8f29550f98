#include "accounting/UnPlanilhaBalancoPatrimonial.h"

#include "accounting/UnBalancoPatrimonial.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <stdexcept>

namespace accounting {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;

Decimal DadosPlanilhaBalanco::V(int ano, int mes, int item) const
{
    const auto it = valores.find({ano, mes, item});
    return it == valores.end() ? Decimal() : it->second.valor;
}

Decimal DadosPlanilhaBalanco::P(int ano, int mes, int item) const
{
    const auto it = valores.find({ano, mes, item});
    return it == valores.end() ? Decimal() : it->second.percentual;
}

DadosPlanilhaBalanco LeDadosPlanilhaBalanco(Transaction& tr, int idEmpresa, const QDate& inicial, const QDate& final)
{
    DadosPlanilhaBalanco d;
    d.inicial = inicial;
    d.final = final;
    for (Rows q = platform::db::open(tr, QStringLiteral("select id_item_aval_patrimonio, id_grupo, id_sub_grupo, id_detalhe,"
                                                        " ds_item_aval_patrimonio, no_ordem, vl_fator_planilha from"
                                                        " tab_item_aval_patrimonio order by id_grupo, id_sub_grupo, no_ordem,"
                                                        " id_item_aval_patrimonio"));
         q; q.next())
        d.itens.push_back({q[0].asInteger(), q[1].asInteger(), q[2].asInteger(), q[3].asInteger(), q[5].asInteger(),
                           q[4].asString(), q[6].asDecimal()});
    // The months of the range, read by year and month through the index.
    const int n = QtdeMesesPlanilha(inicial, final);
    const QDate primeiro(inicial.year(), inicial.month(), 1);
    for (int k = 0; k < n; ++k) {
        const QDate mes = primeiro.addMonths(k);
        for (Rows q = platform::db::stream(
                 tr,
                 QStringLiteral("select map.id_item_aval_patrimonio, map.vl_item, map.po_item, map.vl_fator_mov from"
                                " mov_aval_patrimonio map where map.no_ano = :a and map.no_mes = :m")
                     + (idEmpresa > 0 ? QStringLiteral(" and map.id_empresa = %1").arg(idEmpresa)
                                      : QStringLiteral(" and map.id_empresa is null")),
                 {{"a", mes.year()}, {"m", mes.month()}});
             q; q.next())
            d.valores[{mes.year(), mes.month(), q[0].asInteger()}] = {q[1].asDecimal(), q[2].asDecimal(), q[3].asInteger()};
    }
    return d;
}

int QtdeMesesPlanilha(const QDate& inicial, const QDate& final)
{
    return 1 + int(std::trunc(double(inicial.daysTo(final)) / 30.4375));
}

QString CabecalhoMes(const QDate& mes)
{
    static const char* const nomes[12] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
    return QStringLiteral("%1/%2").arg(QLatin1String(nomes[mes.month() - 1])).arg(mes.year(), 4, 10, QLatin1Char('0'));
}

// --- The cell model -------------------------------------------------------------------

void FolhaPlanilha::texto(int linha, int coluna, const QString& t, const CellFormat& f)
{
    CelulaPlanilha& c = celulas_[{linha, coluna}];
    c.tipo = CelulaPlanilha::Tipo::Texto;
    c.texto = t;
    c.formato = f;
}

void FolhaPlanilha::numero(int linha, int coluna, double n, const CellFormat& f)
{
    CelulaPlanilha& c = celulas_[{linha, coluna}];
    c.tipo = CelulaPlanilha::Tipo::Numero;
    c.numero = n;
    c.formato = f;
}

void FolhaPlanilha::formato(int linha, int coluna, const CellFormat& f)
{
    CelulaPlanilha& c = celulas_[{linha, coluna}];
    c.formato = f;
}

void FolhaPlanilha::comentario(int linha, int coluna, const QString& t) { celulas_[{linha, coluna}].comentario = t; }

const CelulaPlanilha* FolhaPlanilha::celula(int linha, int coluna) const
{
    const auto it = celulas_.find({linha, coluna});
    return it == celulas_.end() ? nullptr : &it->second;
}

double FolhaPlanilha::valor(int linha, int coluna) const
{
    const CelulaPlanilha* c = celula(linha, coluna);
    return c && c->tipo == CelulaPlanilha::Tipo::Numero ? c->numero : 0;
}

// --- Indicators --------------------------------------------------------------------

namespace detalhe_planilha_balanco {

// R2(a / b × fator), 0 when the divisor is 0.
Decimal razao(Decimal a, Decimal b, int fator)
{
    if (b.isZero())
        return Decimal();
    return Arredonda(a * Decimal(fator) / b, 2);
}

}  // namespace detalhe_planilha_balanco
using namespace detalhe_planilha_balanco;

std::vector<Decimal> IndicadoresMes(const DadosPlanilhaBalanco& d, int ano, int mes)
{
    const auto V = [&](int i) { return d.V(ano, mes, i); };
    const Decimal disponivelReceber = V(item::ContasCorrentes) + V(item::Receber);
    // The break-even point multiplies two amounts before dividing: carried
    // in a wide binary value so that large firms do not overflow, then
    // rounded to the cent.
    Decimal equilibrio;
    if (!V(item::Margem).isZero()) {
        const long double x = (long double)V(item::DespesasFixas).toDouble() * (long double)V(item::VendasLiquidas).toDouble()
                              / (long double)V(item::Margem).toDouble();
        equilibrio = Arredonda(Decimal::fromDouble(double(x)), 2);
    }
    return {
        d.P(ano, mes, item::Resultado),
        razao(V(item::Resultado), V(item::Imobilizado), 100),
        razao(disponivelReceber, V(item::Pagar), 100),
        equilibrio,
        razao(V(item::Cmv), V(item::Estoques), 12),
        razao(V(item::Receber), V(item::VendasLiquidas), 30),
        razao(V(item::Pagar), V(item::Cmv), 30),
        V(item::Pagar) + V(item::OutrasObrigacoes) - disponivelReceber,
        V(item::PatrimonioLiquido),
    };
}

// --- The sheets ------------------------------------------------------------------

namespace detalhe_planilha_balanco {

constexpr int rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

const QString kMoeda = platform::workbook::maskFormatCode(QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"));
const QString kPercentual = platform::workbook::maskFormatCode(QStringLiteral("##0,00\\%;\\(##0,00\\%)"));
const QString kRazao = platform::workbook::maskFormatCode(QStringLiteral("##0,00;\\(##0,00)"));
const QString kQuantidade = platform::workbook::maskFormatCode(QStringLiteral("#.##0;\\(#.##0\\)"));
const QString kMarkup = platform::workbook::maskFormatCode(QStringLiteral("#.##0,000000;\\(#.##0,000000\\)"));

CellFormat fmt(const QString& numero = QString(), bool negrito = false, int fundo = -1, int fonte = -1,
               CellFormat::Align alinhamento = CellFormat::Align::Default)
{
    CellFormat f;
    f.numberFormat = numero;
    f.bold = negrito;
    f.fillColor = fundo;
    f.fontColor = fonte;
    f.align = alinhamento;
    return f;
}

const CellFormat kCabecalho = fmt(QString(), true, rgb(31, 73, 125), rgb(255, 255, 255));
const CellFormat kCabecalhoDireita = fmt(QString(), true, rgb(31, 73, 125), rgb(255, 255, 255), CellFormat::Align::Right);
constexpr int kFundoCabecalhoLinha = rgb(150, 150, 150);
constexpr int kFundoLegendaDetalhe = rgb(192, 192, 192);
constexpr int kFundoValorDetalhe = rgb(242, 242, 242);
constexpr int kFundoIndicador = rgb(192, 192, 192);
constexpr int kCorMelhorou = rgb(31, 73, 125);
constexpr int kCorPiorou = rgb(255, 0, 0);

class Montagem {
public:
    Montagem(const DadosPlanilhaBalanco& d, const std::function<void()>& avanca)
        : d_(d), n_(QtdeMesesPlanilha(d.inicial, d.final)), avanca_(avanca)
    {
        const QDate primeiro(d.inicial.year(), d.inicial.month(), 1);
        for (int k = 0; k < n_; ++k)
            meses_.push_back(primeiro.addMonths(k));
    }

    ModeloPlanilhaBalanco monta()
    {
        FolhaPlanilha& z = m_.zodurad;
        z.texto(1, 1, QStringLiteral("Planilha de Balanço Patrimonial"), fmt(QString(), true));
        z.texto(2, 1, QStringLiteral("Nossa Zodurad: "), fmt(QString(), true));
        z.texto(2, 2, d_.empresa);
        z.texto(3, 1, QStringLiteral("Período: "), fmt(QString(), true));
        z.texto(3, 2, d_.periodo);
        int linha = 5;
        m_.linhaAtivo = linha;
        linha = secao(linha, QStringLiteral("ATIVO"), 1, true);
        passo();
        m_.linhaPassivo = linha;
        linha = secao(linha, QStringLiteral("PASSIVO"), 2, true);
        passo();
        m_.linhaDre = linha;
        linha = secao(linha, QStringLiteral("DRE"), 3, false);
        passo();
        m_.linhaIndicadores = linha;
        linha = indicadores(linha);
        passo();
        m_.linhaMetaVenda = linha;
        linha = metaVenda(linha);
        passo();
        m_.linhaCmv = linha;
        cmv(linha);
        passo();
        return std::move(m_);
    }

private:
    // A section done: three steps of the gauge.
    void passo() const
    {
        if (avanca_)
            for (int i = 0; i < 3; ++i)
                avanca_();
    }

    // The month headings of a section: the month, and "%" over the
    // percentages (or nothing where the section has none).
    void cabecalhoMeses(int linha, bool percentual)
    {
        for (int k = 1; k <= n_; ++k) {
            m_.zodurad.texto(linha, 2 * k, CabecalhoMes(meses_[size_t(k - 1)]), kCabecalhoDireita);
            if (percentual)
                m_.zodurad.texto(linha, 2 * k + 1, QStringLiteral("%"), kCabecalhoDireita);
            else
                m_.zodurad.formato(linha, 2 * k + 1, kCabecalhoDireita);
        }
    }

    const QDate& mes(int k) const { return meses_[size_t(k - 1)]; }

    // ATIVO, PASSIVO or DRE: heading, the group's lines, the total row of
    // the first two, a blank row. Returns the next section's row.
    int secao(int linha, const QString& titulo, int grupo, bool total)
    {
        FolhaPlanilha& z = m_.zodurad;
        z.texto(linha, 1, titulo, kCabecalho);
        cabecalhoMeses(linha, true);
        for (const ItemBalanco& it : d_.itens) {
            if (it.grupo != grupo)
                continue;
            ++linha;
            const bool cabecalho = it.ordem == 0;
            z.texto(linha, 1, it.descricao,
                    cabecalho ? fmt(QString(), true, kFundoCabecalhoLinha) : fmt(QString(), false, kFundoLegendaDetalhe));
            for (int k = 1; k <= n_; ++k) {
                const Decimal v = d_.V(mes(k).year(), mes(k).month(), it.id);
                const Decimal p = d_.P(mes(k).year(), mes(k).month(), it.id);
                if (cabecalho) {
                    z.numero(linha, 2 * k, (v * it.fatorPlanilha).toDouble(), fmt(kMoeda, true, kFundoCabecalhoLinha));
                    z.numero(linha, 2 * k + 1, p.toDouble(), fmt(kPercentual, true, kFundoCabecalhoLinha));
                } else {
                    z.numero(linha, 2 * k, v.toDouble(), fmt(kMoeda, false, kFundoValorDetalhe));
                    z.numero(linha, 2 * k + 1, p.toDouble(), fmt(kPercentual, false, kFundoCabecalhoLinha));
                }
            }
        }
        ++linha;
        if (total) {
            // Liabilities and equity add up to the assets: both sections
            // close on the total of the assets' headers.
            z.texto(linha, 1, QStringLiteral("TOTAL"), fmt(QString(), true, kFundoCabecalhoLinha));
            for (int k = 1; k <= n_; ++k) {
                Decimal soma;
                for (const ItemBalanco& it : d_.itens)
                    if (it.grupo == 1 && it.ordem == 0) {
                        const auto v = d_.valores.find({mes(k).year(), mes(k).month(), it.id});
                        if (v != d_.valores.end())
                            soma += v->second.valor * Decimal(v->second.fatorMov);
                    }
                z.numero(linha, 2 * k, soma.toDouble(), fmt(kMoeda, true, kFundoCabecalhoLinha));
                z.numero(linha, 2 * k + 1, 100, fmt(kPercentual, true, kFundoCabecalhoLinha));
            }
            ++linha;
        }
        return linha + 1;
    }

    // Month 1 has no mark; afterwards the value is compared with the
    // previous month's cell two columns to the left.
    void marca(int linha, int k)
    {
        if (k < 2)
            return;
        const double atual = m_.zodurad.valor(linha, 2 * k);
        const double anterior = m_.zodurad.valor(linha, 2 * k - 2);
        const bool piorou = anterior >= atual;
        CellFormat f = fmt(QString(), false, -1, piorou ? kCorPiorou : kCorMelhorou, CellFormat::Align::Center);
        f.fontName = QStringLiteral("Marlett");
        m_.zodurad.numero(linha, 2 * k + 1, piorou ? kMarcaPiorou : kMarcaMelhorou, f);
    }

    void legenda(int linha)
    {
        FolhaPlanilha& z = m_.zodurad;
        z.texto(linha, 2, QStringLiteral("Legenda:"), fmt(QString(), true, -1, -1, CellFormat::Align::Right));
        for (int i = 0; i < 2; ++i) {
            CellFormat m = fmt(QString(), false, -1, i == 0 ? kCorMelhorou : kCorPiorou, CellFormat::Align::Center);
            m.fontName = QStringLiteral("Marlett");
            m.border = true;
            z.numero(linha + i, 3, i == 0 ? kMarcaMelhorou : kMarcaPiorou, m);
            CellFormat t;
            t.border = true;
            z.texto(linha + i, 4, i == 0 ? QStringLiteral("MELHOROU") : QStringLiteral("PIOROU"), t);
        }
    }

    int indicadores(int r)
    {
        struct Linha {
            const char* rotulo;
            const char* comentario;
            const QString* formato;
            int fundoResumo;
        };
        static const Linha linhas[9] = {
            {"Lucratividade", "Indica o retorno sobre as vendas mensais. O pecentual ideal é de 15%.", &kPercentual, rgb(197, 217, 241)},
            {"Rentabilidade", "Indica o retorno sobre o Imobilizado da empresa. O ideal é de 5%.", &kPercentual, rgb(230, 184, 184)},
            {"Liquidez",
             "Mostra em valor quantos reais a empresa tem em caixa para pagar os compromissos de curto prazo. O ideal é acima de R$ 1,00.",
             &kPercentual, rgb(216, 228, 188)},
            {"Ponto de Equilíbrio", "Indica quanto a empresa precisa faturar para cobrir as depesas fixas.", &kMoeda, rgb(221, 217, 196)},
            {"Giro de Estoques", "Mostra quantas vezes a empresa está girando seu estoque em um ano. Quanto mais melhor (6 a 8 vezes).",
             &kRazao, rgb(253, 233, 217)},
            {"Prazo Médio de Vendas", "Indica o prazo médio de recebimento das vendas a prazo da empresa.", &kRazao, rgb(242, 242, 242)},
            {"Prazo Médio de Compras", "Indica o prazo médio de pagamento de fornecedores.", &kRazao, rgb(217, 217, 217)},
            {"Nec. de Capital de Giro", "Indica a necessidade de capital de giro no curto prazo.", &kMoeda, rgb(255, 255, 153)},
            {"Evolução do Patrimônio", "Indica a evolução do patrimônio líquido da empresa.", &kMoeda, rgb(183, 222, 232)},
        };
        FolhaPlanilha& z = m_.zodurad;
        FolhaPlanilha& s = m_.resumo;
        z.texto(r, 1, QStringLiteral("INDICADORES"), kCabecalho);
        s.formato(1, 1, kCabecalho);
        cabecalhoMeses(r, false);
        for (int k = 1; k <= n_; ++k)
            s.texto(1, k + 1, CabecalhoMes(mes(k)), kCabecalhoDireita);
        std::vector<std::vector<Decimal>> valores;
        for (int k = 1; k <= n_; ++k)
            valores.push_back(IndicadoresMes(d_, mes(k).year(), mes(k).month()));
        for (int i = 0; i < 9; ++i) {
            const Linha& l = linhas[i];
            const int linha = r + 1 + i;
            z.texto(linha, 1, QString::fromUtf8(l.rotulo), fmt(QString(), true, kFundoIndicador));
            z.comentario(linha, 1, QString::fromUtf8(l.comentario));
            s.texto(2 + i, 1, QString::fromUtf8(l.rotulo), fmt(QString(), false, l.fundoResumo));
            for (int k = 1; k <= n_; ++k) {
                const double v = valores[size_t(k - 1)][size_t(i)].toDouble();
                z.numero(linha, 2 * k, v, fmt(*l.formato, true, kFundoIndicador));
                marca(linha, k);
                s.numero(2 + i, k + 1, v, fmt(*l.formato, false, l.fundoResumo));
            }
        }
        legenda(r + 11);
        return r + 14;
    }

    int metaVenda(int p)
    {
        struct Linha {
            const char* rotulo;
            int item;
            const QString* formato;
            int fundo;
        };
        static const Linha linhas[6] = {
            {"Valor total da venda", item::MetaValor, &kMoeda, rgb(79, 98, 40)},
            {"Qtde total vendida", item::MetaQtde, &kQuantidade, rgb(79, 98, 40)},
            {"Preço médio", item::MetaPreco, &kMoeda, rgb(79, 98, 40)},
            {"CMV", item::MetaCmv, &kMoeda, rgb(150, 54, 52)},
            {"Custo médio geral", item::MetaCustoMedio, &kMoeda, rgb(150, 54, 52)},
            {"Markup médio geral", item::MetaMarkup, &kMarkup, rgb(150, 54, 52)},
        };
        FolhaPlanilha& z = m_.zodurad;
        z.texto(p, 1, QStringLiteral("AVALIAÇÃO DOS PRODUTOS COM META DE VENDA"), kCabecalho);
        cabecalhoMeses(p, false);
        for (int i = 0; i < 6; ++i) {
            const Linha& l = linhas[i];
            const int linha = p + 1 + i;
            z.texto(linha, 1, QString::fromUtf8(l.rotulo), fmt(QString(), true, l.fundo, rgb(255, 255, 255)));
            for (int k = 1; k <= n_; ++k) {
                const Decimal v = d_.V(mes(k).year(), mes(k).month(), l.item);
                // The markup is kept times 10000; the sheet shows the ratio.
                const double mostrado = l.item == item::MetaMarkup && v > Decimal() ? v.toDouble() / 10000.0 : v.toDouble();
                z.numero(linha, 2 * k, mostrado, fmt(*l.formato, true));
                marca(linha, k);
            }
        }
        legenda(p + 8);
        return p + 11;
    }

    void cmv(int c)
    {
        FolhaPlanilha& z = m_.zodurad;
        z.texto(c, 1, QStringLiteral("CUSTO DA MERCADORIA VENDIDA"), fmt(QString(), true, rgb(51, 153, 102), rgb(0, 0, 0)));
        cabecalhoMeses(c, false);
        int linha = c;
        for (const ItemBalanco& it : d_.itens) {
            if (it.grupo != 5)
                continue;
            ++linha;
            z.texto(linha, 1, it.descricao);
            for (int k = 1; k <= n_; ++k)
                z.numero(linha, 2 * k, d_.V(mes(k).year(), mes(k).month(), it.id).toDouble(), fmt(kMoeda));
        }
    }

    const DadosPlanilhaBalanco& d_;
    int n_;
    std::function<void()> avanca_;
    std::vector<QDate> meses_;
    ModeloPlanilhaBalanco m_;
};

void gravaFolha(platform::workbook::Sheet& s, const FolhaPlanilha& f)
{
    for (const auto& [pos, c] : f.celulas()) {
        const int linha = pos.first - 1, coluna = pos.second - 1;
        switch (c.tipo) {
        case CelulaPlanilha::Tipo::Texto:
            s.writeText(linha, coluna, c.texto, c.formato);
            break;
        case CelulaPlanilha::Tipo::Numero:
            s.writeNumber(linha, coluna, c.numero, c.formato);
            break;
        case CelulaPlanilha::Tipo::Vazia:
            s.writeBlank(linha, coluna, c.formato);
            break;
        }
        if (!c.comentario.isEmpty())
            s.writeComment(linha, coluna, c.comentario);
    }
    s.fitColumns();
}

}  // namespace detalhe_planilha_balanco
using namespace detalhe_planilha_balanco;

ModeloPlanilhaBalanco MontaPlanilhaBalanco(const DadosPlanilhaBalanco& d, const std::function<void()>& avanca)
{
    return Montagem(d, avanca).monta();
}

void GravaPlanilhaBalanco(const ModeloPlanilhaBalanco& m, const QString& caminho)
{
    platform::workbook::Writer w(caminho);
    gravaFolha(w.addSheet(QStringLiteral("Zodurad")), m.zodurad);
    gravaFolha(w.addSheet(QStringLiteral("Resumo")), m.resumo);
    w.close();
}

QString CaminhoPlanilhaBalanco(const QString& codigoEmpresa, const QDate& inicial, const QDate& final)
{
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Excel"));
    if (!QDir().mkpath(pasta))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + pasta).toStdString());
    QString codigo = codigoEmpresa.trimmed();
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    for (QChar& ch : codigo)
        if (proibidos.contains(ch) || ch.unicode() < 32)
            ch = QLatin1Char('_');
    codigo.replace(QStringLiteral(".."), QStringLiteral("_"));
    return platform::joinPath(pasta, QStringLiteral("Planilha de Balanço Patrimonial-%1-%2-%3.xlsx")
                                         .arg(codigo, inicial.toString(QStringLiteral("dd-MM-yyyy")),
                                              final.toString(QStringLiteral("dd-MM-yyyy"))));
}

QString GeraPlanilhaBalancoPatrimonial(Transaction& tr, int idEmpresa, const QString& empresa, const QDate& inicial,
                                       const QDate& final, const QString& periodo, const std::function<void()>& avanca)
{
    const QString codigo =
        idEmpresa > 0 ? platform::db::scalarOr<QString>(tr, QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"),
                                                         {{"id", idEmpresa}}, QString())
                      : QString();
    const QString caminho = CaminhoPlanilhaBalanco(codigo, inicial, final);
    // The workbook of the same range is replaced; one that cannot go (open
    // elsewhere, or not a file) stops the run before anything is read.
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        platform::ui::refuse(QStringLiteral("Não foi possivel deletar o arquivo Planilha de Balanço Patrimonial \r"
                                            "Feche este arquivo caso esteja em uso."));
    DadosPlanilhaBalanco d = LeDadosPlanilhaBalanco(tr, idEmpresa, inicial, final);
    d.empresa = empresa;
    d.periodo = periodo;
    GravaPlanilhaBalanco(MontaPlanilhaBalanco(d, avanca), caminho);
    return caminho;
}

}  // namespace accounting
