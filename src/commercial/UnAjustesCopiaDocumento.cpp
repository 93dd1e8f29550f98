#include "commercial/UnAjustesCopiaDocumento.h"

#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"

#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace commercial {

using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

const Decimal kCemAjuste = Decimal::fromInt64(100);
const Decimal kUmAjuste = Decimal::fromInt64(1);

// Each column multiplied by the factor, written back at its own scale.
// The lists are the monetary columns of the copy's rows; installments stay.
const char* const kMonetariosCabecalho[] = {
    "VL_PRODUTOS", "VL_FRETE", "VL_SEGURO", "VL_OUT_DESPESAS", "VL_IPI", "VL_DESCONTO", "VL_TOTAL_NF",
    "VL_BASE_ICMS", "VL_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_COMISSAO", "VL_SERVICO", "VL_ISS",
    "VL_RETENCAO_IR", "VL_RETENCAO_PIS", "VL_RETENCAO_COFINS", "VL_RETENCAO_CSLL", "VL_LIQUIDO",
    "VL_IMPOSTOS_SERVICO", "VL_DESC1", "VL_DESC2", "VL_FRETE_PAGO", "VL_DESPESA_EXTRA", "VL_PRIMEIRA_PARC",
    "VL_DESC1_S", "VL_DESC2_S", "VL_BASE_COMISSAO", "VL_DESPESA_IMPOSTO", "VL_PIS", "VL_COFINS", "VL_PIS_ST",
    "VL_COFINS_ST", "VL_PIS_IMP", "VL_COFINS_IMP", "VL_IR", "VL_INSS", "VL_RETENCAO_ISS", "VL_CSLL",
    "VL_FINANCEIRO", "VL_AFRMM_IMP", "VL_FCP", "VL_FCPST", "VL_IPIDEVOL"};
const char* const kMonetariosDespesa[] = {"VL_DESPESA"};
const char* const kMonetariosItem[] = {
    "VL_UNITARIO", "VL_IPI", "VL_ICMS", "VL_CUSTO_REAL", "VL_CUSTO_VENDA", "VL_FRETE_UNIT", "VL_BASE_TOTAL_ICMS",
    "VL_DESCONTO", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_ICMS_SINTEGRA", "VL_BASE_IPI", "VL_BASE_PRODUTO",
    "VL_BASE_DESPESAS", "VL_TOTAL_AJUSTADO", "VL_TOTAL", "VL_BASE_ISENTO_ICMS", "VL_BASE_OUTRAS_ICMS",
    "VL_BASE_ISENTO_IPI", "VL_BASE_OUTRAS_IPI", "VL_FRETE_AJUSTADO", "VL_SEGURO_AJUSTADO", "VL_OUTRAS_AJUSTADO",
    "VL_DESCONTO_AJUSTADO", "VL_BC_PIS", "VL_PIS", "VL_BC_COFINS", "VL_COFINS", "VL_BC_IMPOSTO_IMPORTACAO",
    "VL_DESPESAS_ADUANEIRAS_IMPORT", "VL_IMPOSTO_IMPORTACAO", "VL_IMPOSTO_OP_FINANCEIRAS", "VL_OUTROS_TRIBUTOS",
    "VL_ICMS_OP", "VL_ICMS_DIF", "VL_OUTROS_TRIBUTOS_EST", "VL_FCP", "VL_BCFCP", "VL_BCFCPST", "VL_FCPST",
    "VL_BCFCPUFDEST", "VL_IPIDEVOL", "VL_UNIT_REDUCAO_COMISSAO"};
const char* const kMonetariosServico[] = {"VL_UNITARIO",        "VL_TOTAL_SERVICO",       "VL_IMPOSTOS",
                                          "VL_OUTROS_TRIBUTOS", "VL_OUTROS_TRIBUTOS_EST", "VL_OUTROS_TRIBUTOS_MUN"};

template <size_t N>
void multiplicaColunas(Transaction& t, const char* tabela, const char* const (&colunas)[N], int idNovo, Decimal fator)
{
    QStringList sets;
    for (const char* c : colunas)
        sets << QStringLiteral("%1 = %1 * cast(:fator as numeric(18,4))").arg(QLatin1String(c));
    exec(t,
         QStringLiteral("update %1 set %2 where ID_NF_COMERCIO = :id").arg(QLatin1String(tabela), sets.join(QStringLiteral(", "))),
         {{QStringLiteral("fator"), dec(fator)}, {QStringLiteral("id"), idNovo}});
}

// The stored columns of a table as the catalogue lists them (computed
// columns left out), each checked as an identifier.
QStringList colunasGravadas(Transaction& t, const QString& tabela)
{
    QStringList colunas;
    for (Rows r = open(t,
                       QStringLiteral("select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf"
                                      " join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
                                      " where rf.RDB$RELATION_NAME = :tabela and f.RDB$COMPUTED_BLR is null"
                                      " order by rf.RDB$FIELD_POSITION"),
                       {{QStringLiteral("tabela"), tabela}});
         !r.eof(); r.next())
        colunas << shared::checkedIdentifier(r[0].asString());
    return colunas;
}

// One row repeated under a new key and a new operation: every stored column
// as the source row holds it, the key and the operation given.
class CopiaLinha {
public:
    CopiaLinha(Transaction& t, const QString& tabela, const QString& chave)
        : t_(t)
    {
        const QStringList colunas = colunasGravadas(t, tabela);
        QStringList valores;
        for (const QString& c : colunas) {
            if (c == chave)
                valores << QStringLiteral("cast(:chave as integer)");
            else if (c == QLatin1String("ID_NF_COMERCIO"))
                valores << QStringLiteral("cast(:operacao as integer)");
            else
                valores << c;
        }
        sql_ = QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :anterior")
                   .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), chave);
    }
    void operator()(qint64 chave, int operacao, int anterior)
    {
        exec(t_, sql_,
             {{QStringLiteral("chave"), chave}, {QStringLiteral("operacao"), operacao}, {QStringLiteral("anterior"), anterior}});
    }

private:
    Transaction& t_;
    QString sql_;
};

// A product's composition line as the copy uses it.
struct Componente {
    int id = 0;             // product or service
    Decimal quantidade;     // per unit of the composed product
    Decimal percentual;     // share of the composed product's total
};

std::vector<Componente> leComponentes(Transaction& t, const char* sql, int idProduto)
{
    std::vector<Componente> lista;
    for (Rows r = open(t, QLatin1String(sql), {{QStringLiteral("produto"), idProduto}}); !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asDecimal(), r[2].asDecimal()});
    return lista;
}

// The component's share of the origin line: its total times the share,
// in cents, over one hundred.
Decimal parteDoTotal(Decimal totalOrigem, Decimal percentual)
{
    return ((totalOrigem * percentual).rounded(2) / kCemAjuste).rounded(2);
}

}  // namespace

void ConverteValoresMonetarios(Transaction& t, int idNovo, Decimal fator)
{
    if (fator <= Decimal())
        fator = kUmAjuste;
    multiplicaColunas(t, "MOV_NF_COMERCIO", kMonetariosCabecalho, idNovo, fator);
    multiplicaColunas(t, "MOV_NF_COMERCIO_DESPESA", kMonetariosDespesa, idNovo, fator);
    multiplicaColunas(t, "MOV_NF_COMERCIO_ITEM", kMonetariosItem, idNovo, fator);
    multiplicaColunas(t, "MOV_NF_COMERCIO_SERVICO", kMonetariosServico, idNovo, fator);
}

void GeraItensComposicao(Transaction& t, int idOrigem, int idNovo)
{
    CopiaLinha copiaItem(t, QStringLiteral("MOV_NF_COMERCIO_ITEM"), QStringLiteral("ID_NF_COMERCIO_ITEM"));
    Rows origem = open(t,
                       QStringLiteral("select ID_NF_COMERCIO_ITEM, ID_PRODUTO, QT_PRODUTO, VL_TOTAL, CT_REVENDEDOR,"
                                      " ST_MANTER_PRECO, ST_FIXAR_CFOP, ST_MANTER_COMISSAO from MOV_NF_COMERCIO_ITEM"
                                      " where ID_NF_COMERCIO = :id order by ID_NF_COMERCIO_ITEM"),
                       {{QStringLiteral("id"), idOrigem}});
    for (; !origem.eof(); origem.next()) {
        const int idItem = origem[0].asInteger();
        const int idProduto = origem[1].asInteger();
        const Decimal qtOrigem = origem[2].asDecimal();
        const Decimal totalOrigem = origem[3].asDecimal();
        const Params marcas = {{QStringLiteral("revendedor"), origem[4].value()},
                               {QStringLiteral("manterPreco"), origem[5].value()},
                               {QStringLiteral("fixarCfop"), origem[6].value()},
                               {QStringLiteral("manterComissao"), origem[7].value()}};
        const auto materias = leComponentes(t,
                                            "select ID_MATERIA_PRIMA, QT_UTILIZADA, PO_MATERIA_PRIMA from"
                                            " TAB_PRODUTO_MATERIA_PRIMA where ID_PRODUTO = :produto order by ID_PRODUTO_MATERIA_PRIMA",
                                            idProduto);
        const auto insumos = leComponentes(t,
                                           "select ID_INSUMO, QT_UTILIZADO, PO_INSUMO from TAB_PRODUTO_INSUMO"
                                           " where ID_PRODUTO = :produto order by ID_PRODUTO_INSUMO",
                                           idProduto);
        const auto maoObra = leComponentes(t,
                                           "select ID_SERVICO, QT_UTILIZADO, PO_MAO_OBRA from TAB_PRODUTO_MAO_OBRA"
                                           " where ID_PRODUTO = :produto order by ID_PRODUTO_MAO_OBRA",
                                           idProduto);
        if (materias.empty() && insumos.empty() && maoObra.empty()) {
            copiaItem(0, idNovo, idItem);
            continue;
        }

        // Raw materials and inputs: one line per component product, a line
        // already in the copy accumulating the new share.
        auto componenteProduto = [&](const Componente& c, bool materiaPrima) {
            const Decimal quantidade = (c.quantidade * qtOrigem).rounded(3);
            if (quantidade.isZero())
                return;  // nothing to carry and no unit price to derive
            const Decimal parte = parteDoTotal(totalOrigem, c.percentual);
            Rows existente = open(t,
                                  QStringLiteral("select first 1 ID_NF_COMERCIO_ITEM, QT_PRODUTO, VL_TOTAL from"
                                                 " MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = :id and ID_PRODUTO = :produto"
                                                 " order by ID_NF_COMERCIO_ITEM"),
                                  {{QStringLiteral("id"), idNovo}, {QStringLiteral("produto"), c.id}});
            if (!existente.eof()) {
                const Decimal qt = (existente[1].asDecimal() + quantidade).rounded(3);
                const Decimal total = (existente[2].asDecimal() + parte).rounded(2);
                if (qt.isZero())
                    return;
                exec(t,
                     QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = :qt, VL_TOTAL = :total,"
                                    " VL_UNITARIO = :unitario where ID_NF_COMERCIO_ITEM = :item"),
                     {{QStringLiteral("qt"), dec(qt)},
                      {QStringLiteral("total"), dec(total)},
                      {QStringLiteral("unitario"), dec(total / qt)},
                      {QStringLiteral("item"), existente[0].asInteger()}});
                return;
            }
            const QString nome = platform::db::scalarOr<QString>(
                t, QStringLiteral("select DS_PRODUTO_NF from CAD_PRODUTO where ID_PRODUTO = :produto"),
                {{QStringLiteral("produto"), c.id}}, QString());
            Params p = {{QStringLiteral("id"), idNovo},
                        {QStringLiteral("produto"), c.id},
                        {QStringLiteral("nome"), nome.left(120)},
                        {QStringLiteral("qt"), dec(quantidade)},
                        {QStringLiteral("total"), dec(parte)},
                        {QStringLiteral("unitario"), dec(parte / quantidade)}};
            p.insert(p.end(), marcas.begin(), marcas.end());
            exec(t,
                 materiaPrima
                     ? QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                      " NM_PRODUTO, QT_PRODUTO, VL_TOTAL, VL_UNITARIO, PO_COMISSAO, CT_REVENDEDOR,"
                                      " ST_MANTER_PRECO, ST_FIXAR_CFOP, ST_MANTER_COMISSAO, NO_CFOP, PO_ALIQ_IPI, VL_IPI)"
                                      " values (0, :id, :produto, :nome, :qt, :total, :unitario, 0, :revendedor,"
                                      " :manterPreco, :fixarCfop, :manterComissao, '1', 0, 0)")
                     : QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                      " NM_PRODUTO, QT_PRODUTO, VL_TOTAL, VL_UNITARIO, PO_COMISSAO, CT_REVENDEDOR,"
                                      " ST_MANTER_PRECO, ST_FIXAR_CFOP, ST_MANTER_COMISSAO)"
                                      " values (0, :id, :produto, :nome, :qt, :total, :unitario, 0, :revendedor,"
                                      " :manterPreco, :fixarCfop, :manterComissao)"),
                 p);
        };
        for (const Componente& c : materias)
            componenteProduto(c, true);
        for (const Componente& c : insumos)
            componenteProduto(c, false);

        // Labour: a service line already in the copy takes the whole number
        // of hours per kit; a new line the exact quantity.
        for (const Componente& c : maoObra) {
            const Decimal parte = parteDoTotal(totalOrigem, c.percentual);
            Rows existente = open(t,
                                  QStringLiteral("select first 1 ID_NF_COMERCIO_SERVICO, QT_SERVICO, VL_TOTAL_SERVICO from"
                                                 " MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = :id and ID_SERVICO = :servico"
                                                 " order by ID_NF_COMERCIO_SERVICO"),
                                  {{QStringLiteral("id"), idNovo}, {QStringLiteral("servico"), c.id}});
            if (!existente.eof()) {
                const Decimal acrescimo = c.quantidade.rounded(0) * qtOrigem;
                if (acrescimo.isZero())
                    continue;
                const Decimal qt = existente[1].asDecimal() + acrescimo;
                const Decimal total = (existente[2].asDecimal() + parte).rounded(2);
                if (qt.isZero())
                    continue;
                exec(t,
                     QStringLiteral("update MOV_NF_COMERCIO_SERVICO set QT_SERVICO = :qt, VL_TOTAL_SERVICO = :total,"
                                    " VL_UNITARIO = :unitario where ID_NF_COMERCIO_SERVICO = :linha"),
                     {{QStringLiteral("qt"), dec(qt)},
                      {QStringLiteral("total"), dec(total)},
                      {QStringLiteral("unitario"), dec(total / qt)},
                      {QStringLiteral("linha"), existente[0].asInteger()}});
                continue;
            }
            const Decimal quantidade = c.quantidade * qtOrigem;
            if (quantidade.isZero())
                continue;
            const QString descricao = platform::db::scalarOr<QString>(
                t, QStringLiteral("select DS_SERVICO_NF from TAB_SERVICO where ID_SERVICO = :servico"),
                {{QStringLiteral("servico"), c.id}}, QString());
            exec(t,
                 QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO,"
                                " DS_SERVICO_NF, QT_SERVICO, VL_TOTAL_SERVICO, VL_UNITARIO)"
                                " values (:chave, :id, :servico, :descricao, :qt, :total, :unitario)"),
                 {{QStringLiteral("chave"), platform::db::nextKey(t, QStringLiteral("GEN_MOV_NF_COMERCIO_SERVICO_ID"))},
                  {QStringLiteral("id"), idNovo},
                  {QStringLiteral("servico"), c.id},
                  {QStringLiteral("descricao"), descricao.left(80)},
                  {QStringLiteral("qt"), dec(quantidade)},
                  {QStringLiteral("total"), dec(parte)},
                  {QStringLiteral("unitario"), dec(parte / quantidade)}});
        }
    }
}

void RetiraIPIPrecosUnitarios(Transaction& t, int idNovo)
{
    Rows itens = open(t,
                      QStringLiteral("select i.ID_NF_COMERCIO_ITEM, i.QT_PRODUTO, i.VL_UNITARIO, p.PO_ALIQUOTA_IPI"
                                     " from MOV_NF_COMERCIO_ITEM i join CAD_PRODUTO p on (p.ID_PRODUTO = i.ID_PRODUTO)"
                                     " where i.ID_NF_COMERCIO = :id and p.PO_ALIQUOTA_IPI > 0"),
                      {{QStringLiteral("id"), idNovo}});
    for (; !itens.eof(); itens.next()) {
        const Decimal qt = itens[1].asDecimal();
        const Decimal unitarioAntigo = itens[2].asDecimal();
        const Decimal aliquota = itens[3].asDecimal();
        const Decimal taxa = aliquota / kCemAjuste;
        const Decimal unitario = unitarioAntigo / (kUmAjuste + taxa);
        const Decimal total = (qt * unitario).rounded(2);
        Decimal ipi = (taxa * qt * unitario).rounded(2);
        // The rounding cent goes into the IPI, so the line with IPI keeps
        // what it cost before.
        const Decimal antes = (qt * unitarioAntigo).rounded(2);
        ipi += antes - (total + ipi);
        exec(t,
             QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_UNITARIO = :unitario, VL_TOTAL = :total,"
                            " PO_ALIQ_IPI = :aliquota, VL_IPI = :ipi where ID_NF_COMERCIO_ITEM = :item"),
             {{QStringLiteral("unitario"), dec(unitario)},
              {QStringLiteral("total"), dec(total)},
              {QStringLiteral("aliquota"), dec(aliquota)},
              {QStringLiteral("ipi"), dec(ipi)},
              {QStringLiteral("item"), itens[0].asInteger()}});
    }
}

void AjustaNFeComplementar(Transaction& t, int idNovo, int idOrigem)
{
    const Params id = {{QStringLiteral("id"), idNovo}};
    exec(t, QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 1, VL_UNITARIO = 0, VL_TOTAL = 0"
                           " where ID_NF_COMERCIO = :id"),
         id);
    exec(t, QStringLiteral("delete from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = :id"), id);
    exec(t, QStringLiteral("delete from MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO = :id"), id);
    exec(t, QStringLiteral("delete from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = :id"), id);

    QString numero, data;
    Rows origem = open(t, QStringLiteral("select NR_NOTA_FISCAL, DT_EMISSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = :id"),
                       {{QStringLiteral("id"), idOrigem}});
    if (!origem.eof()) {
        numero = origem[0].isNull() ? QString() : origem[0].asString().trimmed();
        data = origem[1].isNull() ? QString() : origem[1].asDate().toString(QStringLiteral("dd/MM/yyyy"));
    }
    const QString texto = QStringLiteral("NF-e Complementar da NF-e número ") + numero + QStringLiteral(" emitida em ") + data
                          + QStringLiteral(".");
    exec(t,
         QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = :texto, QT_DIAS_VALIDADE = 0, DS_PRAZO_ENTREGA = null,"
                        " QT_DIAS_GARANTIA = 0, ST_AGENDAMENTO = 'N', DT_AGENDAMENTO = null, HR_AGENDAMENTO = null,"
                        " DS_OBS_AGENDAMENTO = null, VL_BASE_ICMS = 0, VL_FRETE = 0, VL_PRODUTOS = 0, VL_ICMS = 0,"
                        " VL_SEGURO = 0, VL_IPI = 0, VL_BASE_ICMS_SUBST = 0, VL_OUT_DESPESAS = 0, VL_DESCONTO = 0,"
                        " VL_ICMS_SUBST = 0, VL_SERVICO = 0, VL_TOTAL_NF = 0, ID_TRANSPORTADORA = null,"
                        " NO_VOLUMES = null, ID_TP_FRETE = null, DS_PLACA_VEICULO = null, DS_UF_PLACA = null,"
                        " DS_ESPECIE = null, DS_MARCA = null, DS_NUMERO = null, VL_TOTAL_PESO_BRUT = null,"
                        " VL_TOTAL_PESO_LIQ = null, VL_VOLUME_PROD_TOTAL = null, TX_MSG_FISCO = null,"
                        " ST_MANTER_FRETE = 'N', CT_CALCULAR_PESO = 'N' where ID_NF_COMERCIO = :id"),
         {{QStringLiteral("texto"), texto}, {QStringLiteral("id"), idNovo}});
}

void AjustaSaldoProdutos(Transaction& t, int idNovo, int idOrigemVinculo)
{
    // What the earlier copies of the origin carried, per product, in one
    // read over the copies found by their origin.
    std::map<int, Decimal> gerado;
    if (idOrigemVinculo > 0) {
        for (Rows r = open(t,
                           QStringLiteral("select i.ID_PRODUTO, sum(i.QT_PRODUTO) from MOV_NF_COMERCIO n"
                                          " join MOV_NF_COMERCIO_ITEM i on (i.ID_NF_COMERCIO = n.ID_NF_COMERCIO)"
                                          " where n.ID_DOC_ORIGEM = :origem and n.ID_NF_COMERCIO <> :novo"
                                          " group by i.ID_PRODUTO"),
                           {{QStringLiteral("origem"), idOrigemVinculo}, {QStringLiteral("novo"), idNovo}});
             !r.eof(); r.next())
            gerado[r[0].asInteger()] = r[1].asDecimal();
    }
    Rows itens = open(t,
                      QStringLiteral("select ID_NF_COMERCIO_ITEM, ID_PRODUTO, QT_PRODUTO, VL_UNITARIO from MOV_NF_COMERCIO_ITEM"
                                     " where ID_NF_COMERCIO = :id order by ID_NF_COMERCIO_ITEM"),
                      {{QStringLiteral("id"), idNovo}});
    std::vector<std::tuple<int, Decimal, Decimal>> linhas;
    for (; !itens.eof(); itens.next()) {
        const auto g = gerado.find(itens[1].asInteger());
        if (g == gerado.end())
            continue;
        // Quantities keep their three places: 0.125 comes off as 0.125.
        const Decimal qt = itens[2].asDecimal() - g->second;
        linhas.emplace_back(itens[0].asInteger(), qt, (qt * itens[3].asDecimal()).rounded(2));
    }

    MostraProgressoGeral();
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Processando saldo dos produtos..."),
                         QStringLiteral("Aguarde o processamento..."), 0, int(linhas.size()) + 2);
    struct Fecha {
        ~Fecha() { FechaProgressoGeral(); }
    } fecha;
    for (const auto& [item, qt, total] : linhas) {
        exec(t, QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = :qt, VL_TOTAL = :total where ID_NF_COMERCIO_ITEM = :item"),
             {{QStringLiteral("qt"), dec(qt)}, {QStringLiteral("total"), dec(total)}, {QStringLiteral("item"), item}});
        IncrementaProgressoGeral();
    }
    exec(t, QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = :id and QT_PRODUTO <= 0"),
         {{QStringLiteral("id"), idNovo}});
    IncrementaProgressoGeral();
    exec(t,
         QStringLiteral("update MOV_NF_COMERCIO set VL_PRODUTOS = coalesce((select sum(VL_TOTAL) from MOV_NF_COMERCIO_ITEM"
                        " where ID_NF_COMERCIO = :id), 0) where ID_NF_COMERCIO = :id"),
         {{QStringLiteral("id"), idNovo}});
    IncrementaProgressoGeral();
}

void TrocaProdutoSubstituto(Transaction& t, int idNovo)
{
    const QString mascara = shared::displayMasks().sMascaraValor;
    Rows itens = open(t,
                      QStringLiteral("select i.ID_NF_COMERCIO_ITEM, i.QT_PRODUTO, i.VL_TOTAL, p.ID_PRODUTO_ENTRADA_ESTOQUE,"
                                     " p.QT_PRODUTO_ENTRADA_ESTOQUE, s.DS_PRODUTO_NF from MOV_NF_COMERCIO_ITEM i"
                                     " join CAD_PRODUTO p on (p.ID_PRODUTO = i.ID_PRODUTO)"
                                     " left join CAD_PRODUTO s on (s.ID_PRODUTO = p.ID_PRODUTO_ENTRADA_ESTOQUE)"
                                     " where i.ID_NF_COMERCIO = :id and p.ID_PRODUTO_ENTRADA_ESTOQUE is not null"
                                     " and p.QT_PRODUTO_ENTRADA_ESTOQUE > 0"),
                      {{QStringLiteral("id"), idNovo}});
    for (; !itens.eof(); itens.next()) {
        const Decimal quantidade = (itens[4].asDecimal() * itens[1].asDecimal()).rounded(2);
        if (quantidade.isZero())
            continue;  // a conversion that rounds to nothing leaves the line as it is
        const Decimal total = itens[2].asDecimal();
        // The unit price keeps the decimals of the amounts' display mask.
        QString texto = shared::formatMasked(total / quantidade, mascara);
        texto.remove(QLatin1Char('.'));
        const Decimal unitario = Decimal::parseBrazilian(texto).value_or(total / quantidade);
        exec(t,
             QStringLiteral("update MOV_NF_COMERCIO_ITEM set ID_PRODUTO = :produto, NM_PRODUTO = :nome,"
                            " QT_PRODUTO = :qt, VL_UNITARIO = :unitario where ID_NF_COMERCIO_ITEM = :item"),
             {{QStringLiteral("produto"), itens[3].asInteger()},
              {QStringLiteral("nome"), itens[5].asString().left(120)},
              {QStringLiteral("qt"), dec(quantidade)},
              {QStringLiteral("unitario"), dec(unitario)},
              {QStringLiteral("item"), itens[0].asInteger()}});
    }
}

void CopiaParcelas(Transaction& t, const CopiaParcelasEntrada& e)
{
    // The destination type's motive, its description and kind.
    Rows destino = open(t,
                        QStringLiteral("select n.ST_FINANCEIRO, coalesce(n.ID_MOTIVO_FINANC, 0), m.DS_MOTIVO_FINANC,"
                                       " coalesce(m.ID_TP_MOV_FINANC, 0) from TAB_NAT_OPERACAO n"
                                       " left join TAB_MOTIVO_FINANC m on (m.ID_MOTIVO_FINANC = n.ID_MOTIVO_FINANC)"
                                       " where n.ID_NAT_OPERACAO = :nat"),
                        {{QStringLiteral("nat"), e.idNatDestino}});
    if (destino.eof() || destino[0].asString() != QLatin1String("S"))
        return;
    const int motivoDestino = destino[1].asInteger();
    const QString historicoDestino = destino[2].isNull() ? QString() : destino[2].asString();
    const int tipoDestino = destino[3].asInteger();

    // The advance-payment motives of the parameters, with their history and kind.
    struct Antecipado {
        int motivo = 0;
        QString historico;
        int tipo = 0;
    };
    auto antecipado = [&t](const char* coluna) {
        Antecipado a;
        Rows r = open(t,
                      QStringLiteral("select coalesce(p.%1, 0), m.DS_HISTORICO, coalesce(m.ID_TP_MOV_FINANC, 0)"
                                     " from TAB_PARAMETRO p left join TAB_MOTIVO_FINANC m on (m.ID_MOTIVO_FINANC = p.%1)"
                                     " where p.ID_PARAMETRO = 1")
                          .arg(QLatin1String(coluna)));
        if (!r.eof()) {
            a.motivo = r[0].asInteger();
            a.historico = r[1].isNull() ? QString() : r[1].asString();
            a.tipo = r[2].asInteger();
        }
        return a;
    };
    const Antecipado recebido = antecipado("ID_MOTIVO_RECEBIDO_ANTEC");
    const Antecipado pago = antecipado("ID_MOTIVO_PAGO_ANTEC");

    const int dias = e.emissaoOrigem.isValid() && e.emissaoCopia.isValid() ? int(e.emissaoOrigem.daysTo(e.emissaoCopia)) : 0;
    CopiaLinha copia(t, QStringLiteral("MOV_FINANCEIRO"), QStringLiteral("ID_FINANCEIRO"));
    Rows origem = open(t,
                       QStringLiteral("select f.ID_FINANCEIRO, f.NO_DOCUMENTO, f.DT_BAIXA, f.DT_VENCTO, f.ID_TP_MOV_FINANC,"
                                      " coalesce(m.ID_TP_MOV_FINANC, 0) from MOV_FINANCEIRO f"
                                      " left join TAB_MOTIVO_FINANC m on (m.ID_MOTIVO_FINANC = f.ID_MOTIVO_FINANC)"
                                      " where f.ID_NF_COMERCIO = :id order by f.NO_DOCUMENTO"),
                       {{QStringLiteral("id"), e.idOrigem}});
    for (; !origem.eof(); origem.next()) {
        const int idAnterior = origem[0].asInteger();
        const QString numero = origem[1].isNull() ? QString() : origem[1].asString().trimmed();
        const bool baixada = !origem[2].isNull();
        const int tipoOrigem = origem[4].asInteger();
        const int tipoMotivoOrigem = origem[5].asInteger();

        const qint64 chave = platform::db::nextKey(t, QStringLiteral("GEN_MOV_FINANCEIRO_ID_PRY"));
        copia(chave, e.idNovo, idAnterior);

        QStringList sets;
        Params p;
        auto poe = [&](const char* coluna, const QVariant& valor) {
            const QString nome = QString::fromLatin1(coluna);
            sets << nome + QStringLiteral(" = :") + nome;
            p.emplace_back(nome, valor);
        };
        int motivo = motivoDestino;
        QString historico = historicoDestino;
        int tipo = tipoDestino;
        if (recebido.motivo != 0 && tipoMotivoOrigem == 2 && tipoDestino == 2) {
            motivo = recebido.motivo;
            historico = recebido.historico;
            tipo = recebido.tipo;
        } else if (pago.motivo != 0 && tipoMotivoOrigem == 1 && tipoDestino == 1) {
            motivo = pago.motivo;
            historico = pago.historico;
            tipo = pago.tipo;
        }
        if (tipo != 0)
            poe("ID_TP_MOV_FINANC", tipo);
        poe("DS_HISTORICO", historico.left(50));
        if (motivo != 0)
            poe("ID_MOTIVO_FINANC", motivo);
        // A receipt or payment stays with the document that took the money:
        // an origin installment still in force (1 or 2, not turned into a
        // cancelled pendency by this copy) keeps its settlement, and its
        // copy comes open, without the settlement's date, amounts, bank
        // return and account movement, so the account counts it once.
        const bool origemContinua = tipoOrigem == 1 || tipoOrigem == 2;
        const bool copiaAberta = baixada && origemContinua && !e.entreEmpresas;
        if (copiaAberta) {
            for (const char* coluna : {"DT_BAIXA", "DT_EXTRATO", "ID_MOV_CONTA"})
                poe(coluna, QVariant());
            // an open title's amount to settle is its face value, as the
            // generated installments hold it
            sets << QStringLiteral("VL_BAIXA = VL_DOCUMENTO");
            for (const char* coluna : {"VL_DESCONTO", "VL_MULTA", "VL_JUROS", "VL_OUTROS", "VL_ABATIMENTO",
                                       "VL_OUTRAS_REDUCOES", "VL_MONETARIA", "VL_OUTROS_ACRESCIMOS", "VL_VARIACAO_CAMBIAL"})
                poe(coluna, 0);
        }
        // An open title beside an origin still in force is a title of its
        // own: it gets its own boleto and goes to the bank in the next
        // remittance, never under the origin's number, file or return.
        if (origemContinua && (!baixada || copiaAberta || e.entreEmpresas)) {
            poe("ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
            for (const char* coluna : {"NO_DOC_COBRANCA", "NO_EDI_ARQUIVO_COB", "NO_EDI_ARQUIVO", "DT_EDI_REMESSA",
                                       "CD_EDI_RETORNO", "DT_EDI_RETORNO"})
                poe(coluna, QVariant());
        }
        if (e.atualizaVencimento && (!baixada || copiaAberta) && dias != 0 && !origem[3].isNull())
            poe("DT_VENCTO", origem[3].asDate().addDays(dias));
        if (e.entreEmpresas) {
            poe("ID_EMPRESA", e.idDestinatarioOrigem);
            poe("ID_PESSOA", e.idEmpresaOrigem);
            poe("NO_DOCUMENTO", numero);
            poe("ID_TP_PAGTO", 0);
            poe("ID_CONTA", QVariant());
            poe("DT_BAIXA", QVariant());
            poe("DT_EXTRATO", QVariant());
        } else {
            poe("NO_DOCUMENTO", numero.right(2));
        }
        poe("DT_EMISSAO", e.emissaoCopia);
        poe("VL_COMISS_REPRE", 0);
        poe("VL_COMISS_SUPER", 0);
        poe("VL_BASE_CALCULO", 0);
        p.emplace_back(QStringLiteral("chave"), chave);
        exec(t, QStringLiteral("update MOV_FINANCEIRO set %1 where ID_FINANCEIRO = :chave").arg(sets.join(QStringLiteral(", "))),
             p);

        if (e.cancelarPendencia && (tipoOrigem == 3 || tipoOrigem == 4))
            exec(t, QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = :tipo where ID_FINANCEIRO = :id"),
                 {{QStringLiteral("tipo"), tipoOrigem + 2}, {QStringLiteral("id"), idAnterior}});
        // A settlement the copy keeps counts there, not in the origin's
        // pending or cancelled installment: its account movement goes with it.
        if (baixada && !copiaAberta && !e.entreEmpresas) {
            exec(t, QStringLiteral("update MOV_CONTA set ID_MOV_FINANC = :novo where ID_MOV_FINANC = :anterior"),
                 {{QStringLiteral("novo"), chave}, {QStringLiteral("anterior"), idAnterior}});
            exec(t, QStringLiteral("update MOV_FINANCEIRO set ID_MOV_CONTA = null where ID_FINANCEIRO = :anterior"),
                 {{QStringLiteral("anterior"), idAnterior}});
        }
    }
}

}  // namespace commercial
