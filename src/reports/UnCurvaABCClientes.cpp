#include "reports/UnCurvaABCClientes.h"

#include "platform/core/Paths.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"

#include <QFileInfo>
#include <algorithm>
#include <map>
#include <tuple>

namespace reports::abc {

using platform::Decimal;
using platform::db::MergeBatch;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::workbook::CellFormat;
using platform::workbook::SheetPlan;

namespace {

constexpr int kTamanhoNomeArquivo = 80;

void avanca(const std::function<void(int)>& passo, int posicao)
{
    if (passo)
        passo(posicao);
}

void esvaziaTabelas(Transaction& tr)
{
    for (const char* tabela : {"tmp_abc_produto", "tmp_abc_cliente", "tmp_abc_planilha"})
        platform::db::exec(tr, QStringLiteral(" delete from %1").arg(QLatin1String(tabela)));
}

// Keys for `n` rows drawn at once from a generator: the first of them.
qint64 primeiraChave(Transaction& tr, const char* gerador, int n)
{
    if (n <= 0)
        return 0;
    return platform::db::nextKey(tr, QLatin1String(gerador), n) - n + 1;
}

// The operations a purchase counts from: the user's allowed types and
// seller restriction, sales statistics natures, not returned, issued (3)
// or archived (5).
OpcoesOperacoes opcoesVendas(std::optional<int> empresa, std::optional<PeriodoOperacoes> periodo)
{
    OpcoesOperacoes o;
    o.empresa = empresa;
    o.emissao = periodo;
    o.flags.venda = true;
    o.devolvido = DevolucaoOperacoes::NaoDevolvido;
    o.situacoes = {3, 5};
    return o;
}

QString bindExtra(Params& params, const QString& nome, const QVariant& valor)
{
    params.emplace_back(nome, valor);
    return QLatin1Char(':') + nome;
}

QString nomeVendedor(Transaction& tr, int id)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"), {{"id", id}},
                                           QString())
        .trimmed();
}

QString nomeRegiao(Transaction& tr, int id)
{
    return platform::db::scalarOr<QString>(
               tr, QStringLiteral("select nm_regiao_venda from tab_regiao_venda where id_regiao_venda = :id"), {{"id", id}}, QString())
        .trimmed();
}

// A workbook of a run: the key its rows are grouped under and its columns.
struct ChavePlanilha {
    std::optional<int> vendedor, regiao;
    QString estado;
    bool operator<(const ChavePlanilha& o) const
    {
        return std::tie(vendedor, regiao, estado) < std::tie(o.vendedor, o.regiao, o.estado);
    }
};

ChavePlanilha chaveDe(OpcaoEmissao opcao, const QVariant& valor)
{
    ChavePlanilha k;
    switch (opcao) {
    case OpcaoEmissao::Geral:
        break;
    case OpcaoEmissao::Representante:
        k.vendedor = valor.toInt();
        break;
    case OpcaoEmissao::Estado:
        k.estado = valor.toString().trimmed();
        break;
    case OpcaoEmissao::Regiao:
        k.regiao = valor.toInt();
        break;
    }
    return k;
}

// Inserts the workbook rows of a run, their names made unique; the keys in
// the order of `chaves`.
std::map<ChavePlanilha, int> gravaPlanilhas(Transaction& tr, OpcaoEmissao opcao, const std::vector<ChavePlanilha>& chaves,
                                            const QString& prefixo, const QString& sufixoGeral)
{
    std::map<ChavePlanilha, int> ids;
    qint64 id = primeiraChave(tr, "GEN_TMP_ABC_PLANILHA", int(chaves.size()));
    QStringList usados;
    for (const ChavePlanilha& k : chaves) {
        QString nome;
        switch (opcao) {
        case OpcaoEmissao::Geral:
            nome = sufixoGeral;
            break;
        case OpcaoEmissao::Representante:
            nome = nomeVendedor(tr, *k.vendedor);
            break;
        case OpcaoEmissao::Estado:
            nome = k.estado;
            break;
        case OpcaoEmissao::Regiao:
            nome = nomeRegiao(tr, *k.regiao);
            break;
        }
        const int chave = int(id++);
        platform::db::exec(tr,
                           QStringLiteral("insert into tmp_abc_planilha (id_abc_planilha, id_vendedor, sg_estado_entrega, id_regiao, nm_arquivo)"
                                          " values (:id, :vendedor, :estado, :regiao, :arquivo)"),
                           {{"id", chave},
                            {"vendedor", k.vendedor ? QVariant(*k.vendedor) : QVariant()},
                            {"estado", k.estado.isEmpty() ? QVariant() : QVariant(k.estado)},
                            {"regiao", k.regiao ? QVariant(*k.regiao) : QVariant()},
                            {"arquivo", NomeArquivoPlanilha(prefixo, nome, chave, usados)}});
        ids[k] = chave;
    }
    return ids;
}

// The principal phone of each listed customer: its first contact so marked.
void gravaFones(Transaction& tr)
{
    platform::db::exec(tr, QStringLiteral("update tmp_abc_cliente t set t.no_fone = (select first 1 c.no_fone from cad_contato_pessoa c"
                                          " where c.id_pessoa = t.id_cliente and c.st_fone_principal = 'S' order by c.id_contato_pessoa)"));
}

}  // namespace

// --- pure rules -----------------------------------------------------------------------------------

int MesesSemCompra(const QDate& ultimaCompra, const QDate& final)
{
    if (!ultimaCompra.isValid() || !final.isValid())
        return 0;
    const qint64 dias = ultimaCompra.daysTo(final);
    return int(dias >= 0 ? dias / 30 : -((-dias) / 30));
}

QString ClasseCompra(int meses)
{
    if (meses > 18)
        return QStringLiteral("+");
    if (meses > 12)
        return QStringLiteral("3");
    if (meses > 6)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

std::vector<QChar> GruposABC(const std::vector<Decimal>& valores, Decimal a, Decimal b, Decimal c)
{
    Decimal total;
    for (const Decimal& v : valores)
        total += v;
    const Decimal cem(100);
    const Decimal la = total * a / cem;
    const Decimal lb = total * (a + b) / cem;
    const Decimal lc = total * (a + b + c) / cem;
    std::vector<QChar> grupos;
    grupos.reserve(valores.size());
    Decimal anteriores;
    for (const Decimal& v : valores) {
        if (anteriores <= la)
            grupos.push_back(QLatin1Char('A'));
        else if (anteriores <= lb)
            grupos.push_back(QLatin1Char('B'));
        else if (anteriores <= lc)
            grupos.push_back(QLatin1Char('C'));
        else
            grupos.push_back(QLatin1Char('D'));
        anteriores += v;
    }
    return grupos;
}

PercentuaisABC LePercentuaisABC(const QString& a, const QString& b, const QString& c)
{
    PercentuaisABC p;
    const auto le = [&p](const QString& texto, const char* grupo, Decimal& destino) {
        bool ok = false;
        const int valor = texto.trimmed().toInt(&ok);
        if (!p.erro.isEmpty())
            return;
        if (!ok || valor < 0 || valor > 100)
            p.erro = QStringLiteral("Informe o percentual do Grupo %1 (de 0 a 100).").arg(QLatin1String(grupo));
        else
            destino = Decimal(valor);
    };
    le(a, "A", p.a);
    le(b, "B", p.b);
    le(c, "C", p.c);
    return p;
}

QString NomeArquivoPlanilha(const QString& prefixo, const QString& nome, int id, QStringList& usados)
{
    const QString extensao = QStringLiteral(".xlsx");
    const auto monta = [&](const QString& resto) {
        QString base = TrocaBarrasPorHifen(prefixo + resto);
        base.truncate(kTamanhoNomeArquivo - int(extensao.size()));
        return base.trimmed() + extensao;
    };
    QString arquivo = monta(nome);
    const auto repetido = [&usados](const QString& a) {
        return std::any_of(usados.cbegin(), usados.cend(), [&a](const QString& u) { return u.compare(a, Qt::CaseInsensitive) == 0; });
    };
    if (repetido(arquivo)) {
        const QString marca = QStringLiteral(" (%1)").arg(id);
        QString base = TrocaBarrasPorHifen(prefixo + nome);
        base.truncate(kTamanhoNomeArquivo - int(extensao.size() + marca.size()));
        arquivo = base.trimmed() + marca + extensao;
    }
    usados << arquivo;
    return arquivo;
}

QString CaminhoPlanilha(const QString& programFolder, const QString& pasta, const QString& nomeArquivo)
{
    QString nome = nomeArquivo;
    if (nome.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        nome.chop(5);
    return shared::workbookPath(programFolder, pasta, nome);
}

int ContaPessoas(Transaction& tr, bool selecionadas)
{
    return platform::db::scalarOr<int>(tr,
                                       selecionadas ? QStringLiteral("select count(id_pessoa) from cad_pessoa where st_selecionado = 'S'")
                                                    : QStringLiteral("select count(id_pessoa) from cad_pessoa"),
                                       {}, 0);
}

int CorRGB(int bgr) { return ((bgr & 0xff) << 16) | (bgr & 0xff00) | ((bgr >> 16) & 0xff); }

// --- the customer ABC curve -----------------------------------------------------------------------

QString VerificaDimensoesABC(Transaction& tr, const FiltroCurvaABC& f)
{
    struct Verificacao {
        bool marcado;
        const char* sql;
        const char* mensagem;
    };
    const Verificacao verificacoes[] = {
        {f.dimensoes.tipoProduto, "select count(*) from cad_produto where id_tp_produto is null",
         "Não é possível mostrar o tipo de produto neste relatório pois existem produtos sem esta informação."},
        {f.dimensoes.grupoProduto, "select count(*) from cad_produto where id_gr_produto is null",
         "Não é possível mostrar o grupo de produto neste relatório pois existem produtos sem esta informação."},
        {f.dimensoes.centroCusto, "select count(*) from cad_produto where id_centro_custo is null",
         "Não é possível mostrar o centro de custo do produto neste relatório pois existem produtos sem esta informação."},
        {f.dimensoes.cidade,
         "select count(*) from mov_nf_comercio where id_cidade_entrega is null and id_tp_mov_estoque in (2, 4, 6)"
         " and dt_emissao between :inicial and :final",
         "Não é possível mostrar a Cidade do Cliente neste relatório pois existem documentos sem esta informação."},
        {f.dimensoes.uf,
         "select count(*) from mov_nf_comercio where sg_estado_entrega is null and id_tp_mov_estoque in (2, 4, 6)"
         " and dt_emissao between :inicial and :final",
         "Não é possível mostrar a UF do Cliente neste relatório pois existem documentos sem esta informação."},
    };
    for (const Verificacao& v : verificacoes) {
        if (!v.marcado)
            continue;
        const QString sql = QString::fromUtf8(v.sql);
        Params params;
        if (sql.contains(QStringLiteral(":inicial")))
            params = {{"inicial", f.inicial}, {"final", f.final}};
        if (platform::db::scalarOr<int>(tr, sql, params, 0) > 0)
            return QString::fromUtf8(v.mensagem);
    }
    return QString();
}

namespace {

// One product row of a customer: the values of the ticked dimensions.
struct LinhaProdutoABC {
    std::vector<QVariant> dimensoes;
    Decimal qt, vl;
};

struct ClienteABC {
    int cliente = 0;
    Decimal qt, vl;
    QDate ultima;
    Decimal vlUltima;
    std::map<QString, LinhaProdutoABC> produtos;  // by the dimensions' text
};

const char* const kColunasDimensao[] = {"mc.id_cidade_entrega", "mc.sg_estado_entrega", "cp.id_tp_produto", "cp.id_gr_produto",
                                        "cp.id_centro_custo"};
const char* const kCamposDimensao[] = {"ID_CIDADE_ENTREGA", "SG_ESTADO_ENTREGA", "ID_TP_PRODUTO", "ID_GR_PRODUTO", "ID_CENTRO_CUSTO"};

std::vector<bool> dimensoesMarcadas(const DimensoesABC& d) { return {d.cidade, d.uf, d.tipoProduto, d.grupoProduto, d.centroCusto}; }

}  // namespace

int ProcessaCurvaABC(Transaction& tr, const FiltroCurvaABC& f, const std::function<void(int)>& passo)
{
    avanca(passo, 1);
    esvaziaTabelas(tr);
    avanca(passo, 5);

    // The sold items grouped per workbook key, customer, ticked dimension and
    // day: the sums and the last purchase come from these rows.
    // Each customer's purchases are the firm's whatever the user may see; a
    // seller restricted to his own operations gets his own customers.
    SelecaoOperacoes s = MontaSelecaoTodasOperacoes(opcoesVendas(f.empresa, PeriodoOperacoes{f.inicial, f.final}));
    Params params = s.params;
    QString chave;
    switch (f.opcao) {
    case OpcaoEmissao::Geral:
        chave = QStringLiteral("0");
        break;
    case OpcaoEmissao::Representante:
        chave = QStringLiteral("mc.id_vendedor");
        break;
    case OpcaoEmissao::Estado:
        chave = QStringLiteral("mc.sg_estado_entrega");
        break;
    case OpcaoEmissao::Regiao:
        chave = QStringLiteral("pe.id_regiao_venda");
        break;
    }
    QStringList colunas{chave + QStringLiteral(" as CHAVE"), QStringLiteral("mc.id_destinatario_remetente as CLIENTE")};
    QStringList grupo;
    if (f.opcao != OpcaoEmissao::Geral)
        grupo << chave;
    grupo << QStringLiteral("mc.id_destinatario_remetente");
    const std::vector<bool> marcadas = dimensoesMarcadas(f.dimensoes);
    for (size_t i = 0; i < marcadas.size(); ++i)
        if (marcadas[i]) {
            colunas << QStringLiteral("%1 as %2").arg(QLatin1String(kColunasDimensao[i]), QLatin1String(kCamposDimensao[i]));
            grupo << QLatin1String(kColunasDimensao[i]);
        }
    colunas << QStringLiteral("mc.dt_emissao") << QStringLiteral("sum(mci.qt_produto) as QT_PRODUTO")
            << QStringLiteral("sum(mci.vl_total_ajustado) as VL_TOTAL_AJUSTADO");
    grupo << QStringLiteral("mc.dt_emissao");
    QString condicao = s.condicao;
    if (f.representante)
        condicao += QStringLiteral(" and mc.id_vendedor = ") + bindExtra(params, QStringLiteral("rep"), *f.representante);
    if (f.apenasSelecionados)
        condicao += QStringLiteral(" and pe.st_selecionado = 'S'");
    if (f.usuario.vendedor > 0)
        condicao += QStringLiteral(" and pe.id_vendedor = ") + bindExtra(params, QStringLiteral("restrito"), f.usuario.vendedor);
    switch (f.opcao) {
    case OpcaoEmissao::Geral:
        break;
    case OpcaoEmissao::Representante:
        condicao += QStringLiteral(" and mc.id_vendedor is not null");
        break;
    case OpcaoEmissao::Estado:
        condicao += QStringLiteral(" and mc.sg_estado_entrega is not null");
        break;
    case OpcaoEmissao::Regiao:
        condicao += QStringLiteral(" and pe.id_regiao_venda is not null");
        break;
    }
    QStringList tipos;
    for (int i = 0; i < f.tiposProduto.size(); ++i)
        tipos << bindExtra(params, QStringLiteral("tp%1").arg(i), f.tiposProduto[i]);
    condicao += QStringLiteral(" and cp.id_tp_produto in (") + tipos.join(QStringLiteral(", ")) + QLatin1Char(')');
    const QString sql = QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from mov_nf_comercio mc")
                        + s.juncoes
                        + QStringLiteral(" inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                         " inner join cad_produto cp on (cp.id_produto = mci.id_produto)")
                        + condicao + QStringLiteral(" group by ") + grupo.join(QStringLiteral(", "));

    std::map<ChavePlanilha, std::map<int, ClienteABC>> planilhas;
    for (Rows r = platform::db::stream(tr, sql, params); !r.eof(); r.next()) {
        ClienteABC& c = planilhas[chaveDe(f.opcao, r["CHAVE"].value())][r["CLIENTE"].asInteger()];
        c.cliente = r["CLIENTE"].asInteger();
        const QDate emissao = r["DT_EMISSAO"].asDate();
        const Decimal qt = r["QT_PRODUTO"].asDecimal();
        const Decimal vl = r["VL_TOTAL_AJUSTADO"].asDecimal();
        c.qt += qt;
        c.vl += vl;
        if (!c.ultima.isValid() || emissao > c.ultima) {
            c.ultima = emissao;
            c.vlUltima = vl;
        } else if (emissao == c.ultima) {
            c.vlUltima += vl;
        }
        std::vector<QVariant> valores;
        QString texto;
        for (size_t i = 0; i < marcadas.size(); ++i)
            if (marcadas[i]) {
                const platform::db::Field campo = r[kCamposDimensao[i]];
                valores.push_back(campo.isNull() ? QVariant() : campo.value());
                texto += (campo.isNull() ? QStringLiteral("~") : campo.asString().trimmed()) + QLatin1Char('|');
            }
        LinhaProdutoABC& p = c.produtos[texto];
        p.dimensoes = std::move(valores);
        p.qt += qt;
        p.vl += vl;
    }
    avanca(passo, 6);
    if (planilhas.empty())
        return 0;

    std::vector<ChavePlanilha> chaves;
    for (const auto& [k, clientes] : planilhas)
        chaves.push_back(k);
    const std::map<ChavePlanilha, int> ids = gravaPlanilhas(tr, f.opcao, chaves, QStringLiteral("Curva ABC "), QStringLiteral("Geral"));

    // Ranks and groups per workbook, in memory; then the rows in batches.
    size_t totalClientes = 0, totalProdutos = 0;
    for (const auto& [k, clientes] : planilhas) {
        totalClientes += clientes.size();
        for (const auto& [id, c] : clientes)
            totalProdutos += c.produtos.size();
    }
    qint64 idCliente = primeiraChave(tr, "GEN_TMP_ABC_CLIENTE", int(totalClientes));
    qint64 idProduto = primeiraChave(tr, "GEN_TMP_ABC_PRODUTO", int(totalProdutos));
    MergeBatch lote(tr, QStringLiteral("TMP_ABC_CLIENTE"),
                    {{QStringLiteral("ID_ABC_CLIENTE"), QStringLiteral("integer")},
                     {QStringLiteral("ID_ABC_PLANILHA"), QStringLiteral("integer")},
                     {QStringLiteral("ID_CLIENTE"), QStringLiteral("integer")},
                     {QStringLiteral("DT_ULTIMA_COMPRA"), QStringLiteral("date")},
                     {QStringLiteral("QT_MESES_SEM_COMPRA"), QStringLiteral("integer")},
                     {QStringLiteral("VL_ULTIMA_COMPRA"), QStringLiteral("numeric(18,2)")},
                     {QStringLiteral("CD_CLASSE_COMPRA"), QStringLiteral("char(1)")},
                     {QStringLiteral("QT_VENDA"), QStringLiteral("numeric(9,3)")},
                     {QStringLiteral("VL_VENDA"), QStringLiteral("numeric(18,2)")},
                     {QStringLiteral("NO_RANKING"), QStringLiteral("integer")},
                     {QStringLiteral("CD_GRUPO_ABC"), QStringLiteral("char(1)")}},
                    true);
    std::vector<MergeBatch::Column> colunasProduto{{QStringLiteral("ID_ABC_PRODUTO"), QStringLiteral("integer")},
                                                   {QStringLiteral("ID_ABC_CLIENTE"), QStringLiteral("integer")},
                                                   {QStringLiteral("ID_ABC_PLANILHA"), QStringLiteral("integer")}};
    const char* const tiposDimensao[] = {"integer", "char(2)", "integer", "integer", "integer"};
    for (size_t i = 0; i < marcadas.size(); ++i)
        if (marcadas[i])
            colunasProduto.push_back({QLatin1String(kCamposDimensao[i]), QLatin1String(tiposDimensao[i])});
    colunasProduto.push_back({QStringLiteral("QT_VENDA"), QStringLiteral("numeric(9,3)")});
    colunasProduto.push_back({QStringLiteral("VL_VENDA"), QStringLiteral("numeric(18,2)")});
    MergeBatch loteProdutos(tr, QStringLiteral("TMP_ABC_PRODUTO"), colunasProduto, true);

    for (const auto& [k, clientes] : planilhas) {
        const int planilha = ids.at(k);
        std::vector<const ClienteABC*> ordem;
        for (const auto& [id, c] : clientes)
            ordem.push_back(&c);
        // Largest value first; equal values by customer key, so a rerun ranks alike.
        std::stable_sort(ordem.begin(), ordem.end(), [](const ClienteABC* a, const ClienteABC* b) { return a->vl > b->vl; });
        std::vector<Decimal> valores;
        for (const ClienteABC* c : ordem)
            valores.push_back(c->vl);
        const std::vector<QChar> grupos = GruposABC(valores, f.grupoA, f.grupoB, f.grupoC);
        for (size_t i = 0; i < ordem.size(); ++i) {
            const ClienteABC& c = *ordem[i];
            const int meses = MesesSemCompra(c.ultima, f.final);
            const qint64 id = idCliente++;
            lote.add({QVariant(int(id)), planilha, c.cliente, c.ultima, meses, QVariant::fromValue(c.vlUltima), ClasseCompra(meses),
                      QVariant::fromValue(c.qt), QVariant::fromValue(c.vl), int(i + 1), QString(grupos[i])});
            for (const auto& [texto, p] : c.produtos) {
                std::vector<QVariant> linha{QVariant(int(idProduto++)), QVariant(int(id)), planilha};
                linha.insert(linha.end(), p.dimensoes.begin(), p.dimensoes.end());
                linha.push_back(QVariant::fromValue(p.qt));
                linha.push_back(QVariant::fromValue(p.vl));
                loteProdutos.add(linha);
            }
        }
    }
    lote.send();
    loteProdutos.send();
    avanca(passo, 7);

    // New customers: no document before the period of a nature of the
    // sales statistics, not returned, in any situation, of any type or
    // seller; the company's only when one is chosen.
    OpcoesOperacoes anterioresOpcoes = opcoesVendas(f.empresa, std::nullopt);
    anterioresOpcoes.situacoes.clear();
    const SelecaoOperacoes anteriores = MontaSelecaoTodasOperacoes(anterioresOpcoes);
    Params novos = anteriores.params;
    const QString inicial = bindExtra(novos, QStringLiteral("inicial"), f.inicial);
    platform::db::exec(tr,
                       QStringLiteral("update tmp_abc_cliente t set t.cd_classe_compra = 'N' where not exists (select 1"
                                      " from mov_nf_comercio mc")
                           + anteriores.juncoes + anteriores.condicao
                           + QStringLiteral(" and mc.id_destinatario_remetente = t.id_cliente and mc.dt_emissao < ") + inicial
                           + QLatin1Char(')'),
                       novos);
    avanca(passo, 9);
    gravaFones(tr);
    avanca(passo, 10);
    return int(planilhas.size());
}

QString RestricaoClientesUsuario(Transaction& tr, const UsuarioOperacoes& u)
{
    if (u.vendedor <= 0)
        return QString();
    return QStringLiteral("Apenas os clientes do vendedor ") + nomeVendedor(tr, u.vendedor);
}

std::vector<PlanilhaABC> LePlanilhasABC(Transaction& tr)
{
    std::vector<PlanilhaABC> lista;
    for (Rows r = platform::db::open(tr, QStringLiteral(
                                             "select tap.id_abc_planilha, tap.nm_arquivo, pe.nm_pesquisa as nm_vendedor, trv.nm_regiao_venda,"
                                             " te.nm_estado from tmp_abc_planilha tap"
                                             " left join cad_pessoa pe on (pe.id_pessoa = tap.id_vendedor)"
                                             " left join tab_regiao_venda trv on (trv.id_regiao_venda = tap.id_regiao)"
                                             " left join tab_estado te on (te.sg_estado = tap.sg_estado_entrega)"
                                             " order by tap.id_abc_planilha"));
         !r.eof(); r.next())
        lista.push_back({r["ID_ABC_PLANILHA"].asInteger(), r["NM_ARQUIVO"].asString().trimmed(), r["NM_VENDEDOR"].asString().trimmed(),
                         r["NM_ESTADO"].asString().trimmed(), r["NM_REGIAO_VENDA"].asString().trimmed()});
    return lista;
}

// --- the workbook of the curve --------------------------------------------------------------------

namespace {

const QString kFormatoContagem = QStringLiteral("#.##0;\\(#.##0\\)");
const QString kFormatoValorFixo = QStringLiteral("#.##0,00;\\(#.##0,00\\)");
const QString kFormatoParticipacao = QStringLiteral("##0,00\\%;\\(##0,00\\)\\%");

CellFormat formato(const QString& mascaraBrasileira = QString(), int fillBgr = -1, bool negrito = false)
{
    CellFormat c;
    c.numberFormat = platform::workbook::maskFormatCode(mascaraBrasileira);
    c.fillColor = fillBgr < 0 ? -1 : CorRGB(fillBgr);
    c.bold = negrito;
    return c;
}

// A display format of the parameters ("###,##0.00") as the Brazilian mask
// the workbooks are given.
QString mascaraBrasileira(const QString& exibicao, const QString& padrao)
{
    const QString m = exibicao.trimmed();
    return m.isEmpty() ? padrao : TrocaPontoVirgula(m);
}

QString titulo3(OpcaoEmissao opcao, const PlanilhaABC& p)
{
    switch (opcao) {
    case OpcaoEmissao::Geral:
        break;
    case OpcaoEmissao::Representante:
        return QStringLiteral("Representante: ") + p.vendedor;
    case OpcaoEmissao::Estado:
        return QStringLiteral("Estado: ") + p.estado;
    case OpcaoEmissao::Regiao:
        return QStringLiteral("Região: ") + p.regiao;
    }
    return QStringLiteral("Todos Clientes");
}

QString periodo(const QDate& i, const QDate& f)
{
    return QStringLiteral("Periodo de ") + i.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
           + f.toString(QStringLiteral("dd/MM/yyyy"));
}

void cabecalho(SheetPlan& s, int coluna, const QString& tituloPlanilha, const QDate& inicial, const QDate& final, const QString& linha3,
               const QString& restricao)
{
    CellFormat t;
    t.bold = true;
    t.fontSize = 16;
    s.text(1, coluna, tituloPlanilha, t);
    s.text(2, coluna, periodo(inicial, final), formato({}, 12835295));
    s.text(3, coluna, linha3, formato({}, 12835295));
    // Which customers the user's rights leave out, when they leave any.
    if (!restricao.isEmpty())
        s.text(4, coluna, restricao, formato({}, 12835295));
}

struct ClasseResumo {
    const char* codigo;
    const char* descricao;
    int cor;
};
const ClasseResumo kClasses[] = {
    {"N", "Cliente Novo", 14726287},
    {"1", "0 a 6 Meses sem compra", 13408767},
    {"2", "7 a 12 meses sem compra", 13434828},
    {"3", "13 a 18 meses sem compra", 16751052},
    {"+", "+ 18 meses sem compra", 9224953},
};

struct ContadoresGrupo {
    int clientes = 0;
    Decimal valor, qtde, precoMedio;
    int clientesClasse[5] = {};
    Decimal qtdeClasse[5], valorClasse[5];
};

int indiceClasse(const QString& classe)
{
    for (int i = 0; i < 5; ++i)
        if (classe == QLatin1String(kClasses[i].codigo))
            return i;
    return 1;
}

// A share in percent, to two places; 0 of a total of 0.
Decimal participacao(const Decimal& parte, const Decimal& total)
{
    if (total == Decimal())
        return Decimal();
    return Arredonda(parte * Decimal(100) / total, 2);
}

}  // namespace

SheetPlan MontaPlanilhaCurvaABC(Transaction& tr, const PlanilhaABC& p, const LayoutABC& l)
{
    const ColunasABC& c = l.colunas;
    const QString mValor = mascaraBrasileira(l.mascaraValor, QStringLiteral("###.##0,00"));
    const QString mQtde = mascaraBrasileira(l.mascaraQuantidade, QStringLiteral("###.##0,000"));
    SheetPlan s;
    cabecalho(s, 2, QStringLiteral("Curva ABC de Clientes"), l.inicial, l.final, titulo3(l.opcao, p), l.restricao);

    const QString ordem = l.porNome ? QStringLiteral(" tac.cd_grupo_abc, pe.nm_pesquisa, tac.id_cliente, tap.vl_venda desc, tap.id_abc_produto")
                                    : QStringLiteral(" tac.cd_grupo_abc, tac.no_ranking, tap.vl_venda desc, tap.id_abc_produto");
    // The commercial contact is the person's first one (one line per product row).
    const QString sql = QStringLiteral(
                            "select tac.no_ranking, pe.nm_pesquisa, pe.cd_pessoa, tac.no_fone, tc.nm_cidade, tap.sg_estado_entrega,"
                            " tac.dt_ultima_compra, tac.qt_meses_sem_compra, tac.vl_ultima_compra, pe.dt_cadastro, tac.cd_classe_compra,"
                            " tap.vl_venda, tap.qt_venda, tac.id_cliente, ttp.nm_tp_produto, tgp.nm_gr_produto, tcc.nm_centro_custo,"
                            " tac.cd_grupo_abc,"
                            " (select first 1 cep.nm_e_mail from cad_contato_pessoa cep where cep.id_pessoa = pe.id_pessoa"
                            " and cep.st_contato_comercial = 'S' order by cep.id_contato_pessoa) as nm_e_mail"
                            " from tmp_abc_produto tap"
                            " inner join tmp_abc_cliente tac on (tac.id_abc_cliente = tap.id_abc_cliente)"
                            " inner join cad_pessoa pe on (pe.id_pessoa = tac.id_cliente)"
                            " left join tab_cidade tc on (tc.id_cidade = tap.id_cidade_entrega)"
                            " left join tab_tipo_produto ttp on (ttp.id_tp_produto = tap.id_tp_produto)"
                            " left join tab_grupo_produto tgp on (tgp.id_gr_produto = tap.id_gr_produto)"
                            " left join tab_centro_custo tcc on (tcc.id_centro_custo = tap.id_centro_custo)"
                            " where tap.id_abc_planilha = :planilha and tac.cd_grupo_abc <> 'D' order by")
                        + ordem;

    // The columns shown, in order: title and whether an optional column
    // between "Cliente" and "Valor da Venda".
    QStringList titulos{QStringLiteral("Ranking"), QStringLiteral("Cliente")};
    const std::pair<bool, const char*> opcionais[] = {
        {c.codigo, "Código"},          {c.fone, "Fone"},           {c.cidade, "Cidade"},
        {c.uf, "UF"},                  {c.email, "E-mail do Cliente"}, {c.dataUltima, "Dt Última Compra"},
        {c.meses, "Meses s/ Compra"},  {c.valorUltima, "Vl Última Compra"}, {c.cadastro, "Cadastro"},
        {c.classe, "Classe"},
    };
    int intermediarias = 0;
    for (const auto& [mostra, t] : opcionais)
        if (mostra) {
            titulos << QString::fromUtf8(t);
            ++intermediarias;
        }
    titulos << QStringLiteral("Valor da Venda");
    if (c.qtde)
        titulos << QStringLiteral("Qtde da Venda");
    if (c.precoMedio)
        titulos << QStringLiteral("Preço Médio");
    if (c.centroCusto)
        titulos << QStringLiteral("Centro de Custo");
    if (c.tipoProduto)
        titulos << QStringLiteral("Tipo de produto");
    if (c.grupoProduto)
        titulos << QStringLiteral("Grupo de Produto");

    int linha = 4;
    QChar grupoAtual;
    int clienteAnterior = 0;
    ContadoresGrupo g;

    const auto totalGrupo = [&]() {
        ++linha;
        const CellFormat verde = formato({}, 5230994, true);
        s.text(linha, 1, QStringLiteral("Total"), verde);
        s.number(linha, 2, g.clientes, formato(kFormatoContagem, 5230994, true));
        int col = 3;
        for (int i = 0; i < intermediarias; ++i)
            s.text(linha, col++, QString(), verde);
        s.number(linha, col++, g.valor, formato(mValor, 5230994, true));
        if (c.qtde)
            s.number(linha, col++, g.qtde, formato(mQtde, 5230994, true));
        if (c.precoMedio)
            s.number(linha, col++, g.precoMedio, formato(mValor, 5230994, true));
    };
    const auto resumoGrupo = [&](QChar letra) {
        linha += 2;
        s.text(linha, 2, QStringLiteral("RESUMO DO GRUPO ") + letra, formato({}, 16763904, true));
        linha += 2;
        int col = 1;
        for (const char* t : {"Classe", "Descrição da Classe", "Qtde Clientes", "Participação", "Qtde da Venda", "Participação",
                              "Valor da Venda", "Participação"})
            s.text(linha, col++, QString::fromUtf8(t), formato({}, 262141, true));
        linha += 2;
        for (int i = 0; i < 5; ++i) {
            const int cor = kClasses[i].cor;
            s.text(linha, 1, QLatin1String(kClasses[i].codigo), formato({}, cor));
            s.text(linha, 2, QString::fromUtf8(kClasses[i].descricao), formato({}, cor));
            s.number(linha, 3, g.clientesClasse[i], formato(kFormatoContagem, cor));
            s.number(linha, 4, participacao(Decimal(g.clientesClasse[i]), Decimal(g.clientes)), formato(kFormatoParticipacao, cor));
            s.number(linha, 5, g.qtdeClasse[i], formato(mQtde, cor));
            s.number(linha, 6, participacao(g.qtdeClasse[i], g.qtde), formato(kFormatoParticipacao, cor));
            s.number(linha, 7, g.valorClasse[i], formato(mValor, cor));
            s.number(linha, 8, participacao(g.valorClasse[i], g.valor), formato(kFormatoParticipacao, cor));
            ++linha;
        }
        ++linha;
        const int verde = 5230994;
        s.text(linha, 2, QStringLiteral("Total"), formato({}, verde));
        s.number(linha, 3, g.clientes, formato(kFormatoContagem, verde));
        s.number(linha, 4, 100, formato(kFormatoParticipacao, verde));
        s.number(linha, 5, g.qtde, formato(mQtde, verde));
        s.number(linha, 6, 100, formato(kFormatoParticipacao, verde));
        s.number(linha, 7, g.valor, formato(mValor, verde));
        s.number(linha, 8, 100, formato(kFormatoParticipacao, verde));
        ++linha;
    };

    for (Rows r = platform::db::stream(tr, sql, {{"planilha", p.id}}); !r.eof(); r.next()) {
        const QString letra = r["CD_GRUPO_ABC"].asString().trimmed();
        const QChar grupo = letra.isEmpty() ? QLatin1Char('A') : letra.at(0);
        if (grupo != grupoAtual) {
            if (!grupoAtual.isNull()) {
                totalGrupo();
                resumoGrupo(grupoAtual);
                g = ContadoresGrupo();
            }
            ++linha;
            s.text(linha, 2, QStringLiteral("CLIENTES DO GRUPO ") + grupo, formato({}, 15839233, true));
            linha += 2;
            for (int i = 0; i < titulos.size(); ++i)
                s.text(linha, i + 1, titulos[i], formato({}, 262141, true));
            linha += 2;
            grupoAtual = grupo;
            clienteAnterior = 0;
        }
        const QString classe = r["CD_CLASSE_COMPRA"].asString().trimmed();
        const int fundo = classe == QLatin1String("N") ? 14726287 : -1;
        const Decimal vl = r["VL_VENDA"].asDecimal();
        const Decimal qt = r["QT_VENDA"].asDecimal();
        // A product row of no quantity has no average price.
        const Decimal preco = qt == Decimal() ? Decimal() : vl / qt;
        int col = 1;
        s.number(linha, col++, r["NO_RANKING"].asInteger(), formato(kFormatoContagem, fundo));
        s.text(linha, col++, r["NM_PESQUISA"].asString().trimmed(), formato({}, fundo));
        const auto texto = [&](bool mostra, const char* campo) {
            if (mostra)
                s.text(linha, col++, r[campo].asString().trimmed(), formato({}, fundo));
        };
        const auto data = [&](bool mostra, const char* campo) {
            if (!mostra)
                return;
            // A person without a date leaves the cell empty.
            const QDate d = r[campo].isNull() ? QDate() : r[campo].asDate();
            if (d.isValid())
                s.date(linha, col, d, formato(QStringLiteral("dd/mm/yyyy"), fundo));
            else
                s.text(linha, col, QString(), formato({}, fundo));
            ++col;
        };
        texto(c.codigo, "CD_PESSOA");
        texto(c.fone, "NO_FONE");
        texto(c.cidade, "NM_CIDADE");
        texto(c.uf, "SG_ESTADO_ENTREGA");
        texto(c.email, "NM_E_MAIL");
        data(c.dataUltima, "DT_ULTIMA_COMPRA");
        if (c.meses)
            s.number(linha, col++, r["QT_MESES_SEM_COMPRA"].asInteger(), formato(kFormatoContagem, fundo));
        if (c.valorUltima)
            s.number(linha, col++, r["VL_ULTIMA_COMPRA"].asDecimal(), formato(kFormatoValorFixo, fundo));
        data(c.cadastro, "DT_CADASTRO");
        if (c.classe)
            s.text(linha, col++, classe, formato({}, fundo));
        s.number(linha, col++, vl, formato(mValor, fundo));
        if (c.qtde)
            s.number(linha, col++, qt, formato(mQtde, fundo));
        if (c.precoMedio)
            s.number(linha, col++, preco, formato(mValor, fundo));
        texto(c.centroCusto, "NM_CENTRO_CUSTO");
        texto(c.tipoProduto, "NM_TP_PRODUTO");
        texto(c.grupoProduto, "NM_GR_PRODUTO");
        ++linha;

        const int cliente = r["ID_CLIENTE"].asInteger();
        const int k = indiceClasse(classe);
        if (cliente != clienteAnterior) {
            ++g.clientes;
            ++g.clientesClasse[k];
            clienteAnterior = cliente;
        }
        g.valor += vl;
        g.qtde += qt;
        g.precoMedio += preco;
        g.qtdeClasse[k] += qt;
        g.valorClasse[k] += vl;
    }
    if (!grupoAtual.isNull()) {
        totalGrupo();
        resumoGrupo(grupoAtual);
    }
    return s;
}

// --- customers who did not buy, new customers -------------------------------------------------------

std::optional<int> ProcessaClientes(Transaction& tr, ListaClientes lista, const FiltroClientes& f, const std::function<void(int)>& passo)
{
    avanca(passo, 1);
    esvaziaTabelas(tr);
    avanca(passo, 4);

    // The people of the filters, each once: their first delivery address
    // gives the city and state.
    Params params;
    QString filtros;
    const QString endereco = QStringLiteral(
        "(select first 1 ep.id_cidade from cad_end_pessoa ep where ep.id_pessoa = pe.id_pessoa and ep.st_entrega = 'S'"
        " order by ep.id_end_pessoa)");
    if (f.opcao == OpcaoEmissao::Representante)
        filtros += QStringLiteral(" and pe.id_vendedor is not null");
    if (f.opcao == OpcaoEmissao::Regiao)
        filtros += QStringLiteral(" and pe.id_regiao_venda is not null");
    if (f.opcao == OpcaoEmissao::Estado)
        filtros += QStringLiteral(" and tc.sg_estado is not null");
    if (!f.estado.isEmpty())
        filtros += QStringLiteral(" and tc.sg_estado = ") + bindExtra(params, QStringLiteral("uf"), f.estado);
    if (f.representante) {
        const QString r = bindExtra(params, QStringLiteral("rep"), *f.representante);
        if (lista == ListaClientes::Novos)
            filtros += QStringLiteral(" and (pe.id_vendedor = %1 or pe.id_representante = %1 or pe.id_comissionado3 = %1"
                                      " or pe.id_comissionado4 = %1 or pe.id_comissionado5 = %1)")
                           .arg(r);
        else
            filtros += QStringLiteral(" and pe.id_vendedor = ") + r;
    }
    if (f.regiao)
        filtros += QStringLiteral(" and pe.id_regiao_venda = ") + bindExtra(params, QStringLiteral("regiao"), *f.regiao);
    // A seller restricted to his own operations lists his own customers.
    if (f.usuario.vendedor > 0)
        filtros += QStringLiteral(" and pe.id_vendedor = ") + bindExtra(params, QStringLiteral("restrito"), f.usuario.vendedor);
    const QString pessoas = QStringLiteral("select pe.id_pessoa, pe.id_vendedor, pe.id_regiao_venda, tc.id_cidade, tc.sg_estado"
                                           " from cad_pessoa pe left join tab_cidade tc on (tc.id_cidade = ")
                            + endereco + QStringLiteral(") where 0 = 0") + filtros;
    if (!platform::db::exists(tr, QStringLiteral("select first 1 1 from (") + pessoas + QLatin1Char(')'), params))
        return std::nullopt;
    avanca(passo, 5);

    // The purchases of each person up to the final date: the last (before
    // the period) or the first (within it), with the total of that day's
    // latest (or earliest) document.
    // Every operation counts, whatever the user may see: a purchase of a
    // type outside his rights is still a purchase.
    const SelecaoOperacoes s = MontaSelecaoTodasOperacoes(opcoesVendas(std::nullopt, std::nullopt));
    const bool novos = lista == ListaClientes::Novos;
    QString condicao = s.condicao;
    for (const auto& [nome, valor] : s.params)
        params.emplace_back(nome, valor);
    condicao += QStringLiteral(" and mc.dt_emissao <= ") + bindExtra(params, QStringLiteral("final"), f.final);
    const QString inicial = bindExtra(params, QStringLiteral("inicial"), f.inicial);
    const QString compras = QStringLiteral("select mc.id_destinatario_remetente as id_pessoa, %1(mc.dt_emissao) as dt_compra"
                                           " from mov_nf_comercio mc")
                                .arg(novos ? QStringLiteral("min") : QStringLiteral("max"))
                            + s.juncoes + condicao + QStringLiteral(" group by mc.id_destinatario_remetente having %1(mc.dt_emissao) %2 ")
                                                         .arg(novos ? QStringLiteral("min") : QStringLiteral("max"),
                                                              novos ? QStringLiteral(">=") : QStringLiteral("<"))
                            + inicial;
    const QString valor = QStringLiteral("(select first 1 m2.vl_total_nf from mov_nf_comercio m2"
                                         " inner join tab_nat_operacao n2 on (n2.id_nat_operacao = m2.id_nat_operacao)"
                                         " where m2.id_destinatario_remetente = c.id_pessoa and m2.dt_emissao = c.dt_compra"
                                         " and n2.st_estat_venda = 'S' and m2.st_devolvido = 'N' and m2.id_st_nf in (3, 5)"
                                         " order by m2.id_nf_comercio %1)")
                              .arg(novos ? QStringLiteral("asc") : QStringLiteral("desc"));
    const QString sql = QStringLiteral("select p.id_pessoa, p.id_vendedor, p.id_regiao_venda, p.id_cidade, p.sg_estado, c.dt_compra, ")
                        + valor + QStringLiteral(" as vl_compra")
                        + (novos ? QStringLiteral(", (select q.qtde from qtde_comissionados_cli(p.id_pessoa) q) as qtde") : QString())
                        + QStringLiteral(" from (") + compras + QStringLiteral(") c inner join (") + pessoas
                        + QStringLiteral(") p on (p.id_pessoa = c.id_pessoa) order by p.id_pessoa");

    struct ClienteLista {
        int pessoa = 0, cidade = 0, qtde = 0;
        QString estado;
        QDate data;
        Decimal valor;
        ChavePlanilha chave;
    };
    std::vector<ClienteLista> clientes;
    std::map<ChavePlanilha, int> planilhas;
    std::vector<ChavePlanilha> ordem;
    for (Rows r = platform::db::stream(tr, sql, params); !r.eof(); r.next()) {
        ClienteLista c;
        c.pessoa = r["ID_PESSOA"].asInteger();
        c.cidade = r["ID_CIDADE"].asInteger();
        c.estado = r["SG_ESTADO"].asString().trimmed();
        c.data = r["DT_COMPRA"].asDate();
        c.valor = r["VL_COMPRA"].asDecimal();
        if (novos)
            c.qtde = r["QTDE"].asInteger();
        switch (f.opcao) {
        case OpcaoEmissao::Geral:
            break;
        case OpcaoEmissao::Representante:
            c.chave.vendedor = r["ID_VENDEDOR"].asInteger();
            break;
        case OpcaoEmissao::Estado:
            c.chave.estado = c.estado;
            break;
        case OpcaoEmissao::Regiao:
            c.chave.regiao = r["ID_REGIAO_VENDA"].asInteger();
            break;
        }
        if (planilhas.emplace(c.chave, 0).second)
            ordem.push_back(c.chave);
        clientes.push_back(std::move(c));
    }
    avanca(passo, 6);
    if (clientes.empty())
        return 0;
    const std::map<ChavePlanilha, int> ids =
        gravaPlanilhas(tr, f.opcao, ordem, novos ? QStringLiteral("Clientes Novos - ") : QStringLiteral("Clientes sem compra - "),
                       QStringLiteral("Geral"));
    qint64 id = primeiraChave(tr, "GEN_TMP_ABC_CLIENTE", int(clientes.size()));
    MergeBatch lote(tr, QStringLiteral("TMP_ABC_CLIENTE"),
                    {{QStringLiteral("ID_ABC_CLIENTE"), QStringLiteral("integer")},
                     {QStringLiteral("ID_ABC_PLANILHA"), QStringLiteral("integer")},
                     {QStringLiteral("ID_CLIENTE"), QStringLiteral("integer")},
                     {QStringLiteral("DT_ULTIMA_COMPRA"), QStringLiteral("date")},
                     {QStringLiteral("VL_ULTIMA_COMPRA"), QStringLiteral("numeric(18,2)")},
                     {QStringLiteral("QT_MESES_SEM_COMPRA"), QStringLiteral("integer")},
                     {QStringLiteral("ID_CIDADE_ENTREGA"), QStringLiteral("integer")},
                     {QStringLiteral("SG_ESTADO_ENTREGA"), QStringLiteral("char(2)")},
                     {QStringLiteral("QT_COMISSIONADOS"), QStringLiteral("smallint")}},
                    true);
    for (const ClienteLista& c : clientes)
        lote.add({QVariant(int(id++)), ids.at(c.chave), c.pessoa, c.data, QVariant::fromValue(c.valor),
                  novos ? QVariant() : QVariant(MesesSemCompra(c.data, f.final)), c.cidade, c.estado,
                  novos ? QVariant(c.qtde) : QVariant()});
    lote.send();
    gravaFones(tr);
    avanca(passo, 7);
    return int(ids.size());
}

SheetPlan MontaPlanilhaClientes(Transaction& tr, ListaClientes lista, const PlanilhaABC& p, const LayoutClientes& l)
{
    const bool novos = lista == ListaClientes::Novos;
    SheetPlan s;
    cabecalho(s, 1, novos ? QStringLiteral("Clientes Novos") : QStringLiteral("Clientes que Não Compraram"), l.inicial, l.final,
              titulo3(l.opcao, p), l.restricao);
    QStringList titulos;
    if (novos) {
        titulos = {QStringLiteral("Cliente"),          QStringLiteral("Código"),   QStringLiteral("Fone"),
                   QStringLiteral("Cidade"),           QStringLiteral("UF"),       QStringLiteral("Dt Primeira Compra"),
                   QStringLiteral("Vl Primeira Compra"), QStringLiteral("Cadastro"), QStringLiteral("Qt Comissionados"),
                   QStringLiteral("Partic. Comissionado")};
    } else {
        titulos = {QStringLiteral("Cliente"), QStringLiteral("Código"),           QStringLiteral("Fone"),
                   QStringLiteral("Bairro"),  QStringLiteral("Cidade"),           QStringLiteral("UF"),
                   QStringLiteral("Dt Última Compra"), QStringLiteral("Meses s/ Compra"), QStringLiteral("Vl Última Compra"),
                   QStringLiteral("Cadastro"), QStringLiteral("E-Mail"),          QStringLiteral("Vendedor")};
        titulos << l.categorias;
    }
    for (int i = 0; i < titulos.size(); ++i)
        s.text(5, i + 1, titulos[i], formato({}, 262141, true));

    const char* const flags[] = {"CT_CLIENTE", "CT_FORNECEDOR", "CT_FABRICA",  "CT_TRANSPORT", "CT_EMPRESA",  "CT_FUNCIONARIO",
                                 "CT_REPRESENT", "CT_OUTROS",   "CT_OUTROS_2", "CT_OUTROS_3",  "CT_OUTROS_4", "CT_OUTROS_5",
                                 "CT_OUTROS_6",  "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9"};
    QString colunasFlags;
    for (const char* fl : flags)
        colunasFlags += QStringLiteral(", pe.") + QLatin1String(fl);
    // One row per customer: the first principal e-mail and delivery address.
    const QString sql =
        QStringLiteral("select pe.nm_pesquisa, pe.cd_pessoa, tac.no_fone, tc.nm_cidade, tac.sg_estado_entrega, tac.dt_ultima_compra,"
                       " tac.qt_meses_sem_compra, tac.vl_ultima_compra, pe.dt_cadastro, tac.qt_comissionados, vend.nm_pesquisa as vendedor,"
                       " (select first 1 cep.nm_e_mail from cad_contato_pessoa cep where cep.id_pessoa = pe.id_pessoa"
                       " and cep.st_email_principal = 'S' order by cep.id_contato_pessoa) as nm_e_mail,"
                       " (select first 1 ep.nm_bairro from cad_end_pessoa ep where ep.id_pessoa = pe.id_pessoa and ep.st_entrega = 'S'"
                       " order by ep.id_end_pessoa) as nm_bairro")
        + colunasFlags
        + QStringLiteral(" from tmp_abc_cliente tac inner join cad_pessoa pe on (pe.id_pessoa = tac.id_cliente)"
                         " left join tab_cidade tc on (tc.id_cidade = tac.id_cidade_entrega)"
                         " left join cad_pessoa vend on (vend.id_pessoa = pe.id_vendedor)"
                         " where tac.id_abc_planilha = :planilha order by pe.nm_pesquisa, tac.id_abc_cliente");
    const CellFormat valor = formato(kFormatoValorFixo);
    int linha = 7;
    int quantos = 0;
    Decimal totalParticipacao;
    for (Rows r = platform::db::stream(tr, sql, {{"planilha", p.id}}); !r.eof(); r.next()) {
        int col = 1;
        const auto texto = [&](const char* campo) { s.text(linha, col++, r[campo].asString().trimmed()); };
        const auto data = [&](const char* campo) {
            const QDate d = r[campo].isNull() ? QDate() : r[campo].asDate();
            if (d.isValid())
                s.date(linha, col, d, formato(QStringLiteral("dd/mm/yyyy")));
            ++col;
        };
        texto("NM_PESQUISA");
        texto("CD_PESSOA");
        texto("NO_FONE");
        if (!novos)
            texto("NM_BAIRRO");
        texto("NM_CIDADE");
        texto("SG_ESTADO_ENTREGA");
        data("DT_ULTIMA_COMPRA");
        if (!novos)
            s.number(linha, col++, r["QT_MESES_SEM_COMPRA"].asInteger(), formato(kFormatoContagem));
        s.number(linha, col++, r["VL_ULTIMA_COMPRA"].asDecimal(), valor);
        data("DT_CADASTRO");
        if (novos) {
            const int qtde = r["QT_COMISSIONADOS"].asInteger();
            // One share per commissioned person, to two places (truncated as the engine's division: 3 give 0.33).
            const Decimal partic = qtde > 0 ? Decimal::fromScaled(10000 / qtde / 100 * 100, -4) : Decimal();
            s.number(linha, col++, qtde);
            s.number(linha, col++, partic, valor);
            totalParticipacao += partic;
        } else {
            texto("NM_E_MAIL");
            texto("VENDEDOR");
            for (const char* fl : flags)
                texto(fl);
        }
        ++quantos;
        ++linha;
    }
    if (novos) {
        ++linha;
        CellFormat negrito;
        negrito.bold = true;
        s.text(linha, 1, QStringLiteral("Total de Clientes Novos:"), negrito);
        s.number(linha, 2, quantos);
        s.text(linha, 9, QStringLiteral("Total:"), negrito);
        s.number(linha, 10, totalParticipacao, valor);
    }
    return s;
}

}  // namespace reports::abc
