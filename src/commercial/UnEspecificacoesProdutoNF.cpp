/*
 * Loads one line of a commercial document for editing, turns the editor's texts back into typed
 * values and writes the differences to the database. CarregaDadosItem fills the maps `linha` and
 * `ibs` with the values as read, and these later serve as the "before" picture. GravaDadosItem
 * converts the texts through the column tables, compares them with that picture, locks the rows,
 * checks that nobody changed them meanwhile, and updates everything in one transaction. A
 * DadosItemNF must therefore reach the save with those maps as they were loaded. The remaining
 * functions answer the editor's smaller questions: permissions, refusal texts, kits, sale lots,
 * CFOP, cost centre and stock.
 */
#include "commercial/UnEspecificacoesProdutoNF.h"
#include "shared/UnDatas.h"

#include "fiscal/UnValidacoesNFe.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"

#include <QRegularExpression>
#include <QStringList>

namespace commercial {

using platform::db::Field;
using platform::db::FieldType;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

using T = TipoColunaItem;

// A column's value as read, typed as the editor compares it.
QVariant tipado(const Field& f)
{
    // A database null becomes an invalid QVariant, which nulo() recognises and mesmoValor tells
    // apart from zero and from an empty text.
    if (f.isNull())
        return {};
    switch (f.info().type) {
    // Fixed and floating columns alike become Decimal, so that mesmoValor compares them as numbers
    // and not as text.
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
        return QVariant::fromValue(f.asDecimal());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
        return f.asInteger();
    case FieldType::Date:
        return f.asDate();
    case FieldType::Timestamp:
        return f.asDateTime();
    default:
        return f.asString();
    }
}

// Reads a map value as a number for arithmetic. Null, and text that does not parse, count as zero.
// Text is taken in SQL notation ("1234.56"), not in the Brazilian notation the editor uses; that
// one belongs to ValorEditadoItem.
Decimal decimal(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return Decimal();
    if (v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return Decimal::fromInt64(v.toLongLong());
    return Decimal::parseSql(v.toString()).value_or(Decimal());
}

int inteiro(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toInt() : 0; }

QString texto(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Two values of a column as the editor and the database hold them.
bool mesmoValor(const QVariant& a, const QVariant& b)
{
    // Null equals only null. A column that was null and is now 0 therefore counts as changed, and
    // so does one that goes from 0 to null.
    if (nulo(a) || nulo(b))
        return nulo(a) && nulo(b);
    // The types of the two sides may differ, since one comes from the column's declared type and
    // the other from the editor's conversion. One Decimal side is enough to compare as numbers: an
    // edited int 3 matches a NUMERIC 3 read from the table. This test must stay ahead of the
    // integer one, which would drop the decimals of the other side.
    const int dec = qMetaTypeId<Decimal>();
    if (a.userType() == dec || b.userType() == dec)
        return decimal(a) == decimal(b);
    // A timestamp compared with a date loses its time of day, so a date the editor did not change
    // is not reported as a difference.
    if (a.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDate)
        return a.toDate() == b.toDate();
    if (a.typeId() == QMetaType::Int || b.typeId() == QMetaType::Int)
        return a.toLongLong() == b.toLongLong();
    // Remaining types compare as exact text, where upper case, lower case and surrounding blanks
    // all count.
    return a.toString() == b.toString();
}

// Every column of the row into the map, those named with a prefix left out.
void leColunas(Rows& r, QVariantMap& destino, const QString& semPrefixo = QString())
{
    // Keys are stored in upper case because the rest of the unit looks them up that way. The
    // prefix marks the aliases of joined tables; leaving them out keeps a joined value from
    // passing for a column of the row being edited.
    for (int i = 0; i < r.query().fieldCount(); ++i) {
        const Field f = r[i];
        if (!semPrefixo.isEmpty() && f.name().startsWith(semPrefixo))
            continue;
        destino.insert(f.name().toUpper(), tipado(f));
    }
}

const QString kBlocoObrigatorio = QStringLiteral("Bloco Obrigatório");
const QString kBlocoNaoPermitido = QStringLiteral("Bloco Não Permitido");

}  // namespace

// The line columns the editor may write, each with the conversion its text goes through. The names
// are used as they stand in the select of confereLinha and the update of atualiza, so each must be
// a real column of mov_nf_comercio_item. Adding an entry is enough to make a column savable once
// the editor hands a text under the same name. The table is built on first use and shared from
// then on.
const std::vector<ColunaItem>& ColunasLinhaItem()
{
    static const std::vector<ColunaItem> colunas{
        {"TX_ESPECIFICACOES", T::Memo},
        {"DS_OBSERVACOES", T::TextoAparado},
        {"DS_PEDIDO_CLIENTE", T::Texto},
        {"NO_ITEM_PEDIDO_CLIENTE", T::Inteiro},
        {"ID_CENTRO_CUSTO", T::Numero},
        {"NO_KIT", T::Inteiro},
        {"QT_KIT", T::Numero},
        {"QT_PRODUTO_KIT", T::Qtde3},
        {"VL_FRETE_UNIT", T::Dec4},
        {"ST_FRETE_INCLUSO", T::SimNao},
        {"ST_VENDA_ATIPICA", T::SimNao},
        {"VL_BASE_TOTAL_ICMS", T::Dec4},
        {"VL_ICMS", T::Dec4},
        {"VL_BASE_ICMS_SUBST", T::Dec4},
        {"VL_ICMS_SUBST", T::Dec4},
        {"PO_ALIQ_IPI", T::Dec4},
        {"VL_BASE_IPI", T::Dec4},
        {"VL_IPI", T::Dec4},
        {"PO_ALIQ_ICMS", T::Dec4},
        {"PO_COMISSAO", T::Dec4},
        {"PO_COMISSAO_SUPERVISOR", T::Dec4},
        {"PO_REDUCAO_ICMS", T::Dec4},
        {"VL_BASE_ISENTO_ICMS", T::Dec4},
        {"VL_BASE_OUTRAS_ICMS", T::Dec4},
        {"VL_BC_IMPOSTO_IMPORTACAO", T::Dec4},
        {"VL_IMPOSTO_IMPORTACAO", T::Dec4},
        {"VL_IMPOSTO_OP_FINANCEIRAS", T::Dec4},
        {"NO_ADICAO", T::Inteiro},
        {"NO_ITEM_ADICAO", T::Inteiro},
        {"VL_ICMS_OP", T::Dec4},
        {"PO_DIF_ICMS", T::Dec4},
        {"VL_ICMS_DIF", T::Dec4},
        {"VL_UNIT_REDUCAO_COMISSAO", T::Dec4},
        {"CD_CSOSN", T::Texto},
        {"CD_SITUACAO_TRIBUTARIA", T::Texto},
        {"CD_BENEF", T::Texto},
        {"CD_CST_IPI", T::Texto},
        {"CD_ENQUADRAMENTO_IPI", T::Texto},
        {"NO_LOTE_FABRICACAO", T::Texto},
        {"DT_FABRICACAO", T::Data},
        {"DT_VALIDADE", T::Data},
        {"NO_LOTE_VENDA", T::Texto},
        {"DT_CRIACAO_LOTE_VENDA", T::Data},
        {"DT_VALIDADE_VENDA", T::Data},
        {"QT_DIAS_PRAZO_ENTREGA", T::Numero},
        {"NO_ACDRAW_EXP", T::Texto},
        {"NO_REGISTRO_EXP", T::Texto},
        {"CD_CHAVE_ACESSO_EXP", T::Texto},
        {"CD_CST_PIS", T::Texto},
        {"VL_BC_PIS", T::Dec4},
        {"PO_PIS", T::Dec4},
        {"VL_PIS", T::Dec4},
        {"CD_CST_COFINS", T::Texto},
        {"VL_BC_COFINS", T::Dec4},
        {"PO_COFINS", T::Dec4},
        {"VL_COFINS", T::Dec4},
        {"PO_DEVOL", T::Dec4},
        {"VL_IPIDEVOL", T::Dec4},
        {"VL_BCFCP", T::Dec4},
        {"PO_FCP", T::Dec4},
        {"VL_FCP", T::Dec4},
        {"VL_BCFCPST", T::Dec4},
        {"PO_FCPST", T::Dec4},
        {"VL_FCPST", T::Dec4},
        {"VL_BCFCPUFDEST", T::Dec4},
        {"VL_OUTROS_TRIBUTOS", T::Dec4},
        {"VL_OUTROS_TRIBUTOS_EST", T::Dec4},
        {"VL_DESP_ADU", T::Dec2},
        {"VL_AFRMM", T::Dec2},
    };
    return colunas;
}

// The same kind of table for mov_nf_comercio_ibs_cbs. Percentages (PO_) keep their decimals, while
// amounts (VL_) are rounded to cents. The classification, the CST and the assessment period are
// absent because GravaDadosItem adds them itself.
const std::vector<ColunaItem>& ColunasIBSItem()
{
    static const std::vector<ColunaItem> colunas{
        {"PO_ALIQUOTA_IBS_UF", T::Dec4},      {"PO_DIF_UF", T::Dec4},        {"VL_DIF_UF", T::Dec2},
        {"PO_ALIQ_EFETIVA_IBS_UF", T::Dec4},  {"VL_IBS_UF", T::Dec2},        {"PO_ALIQUOTA_IBS_MUN", T::Dec4},
        {"PO_DIF_MUN", T::Dec4},              {"VL_DIF_MUN", T::Dec2},       {"PO_ALIQ_EFETIVA_IBS_MUN", T::Dec4},
        {"VL_IBS_MUN", T::Dec2},              {"PO_ALIQUOTA_CBS", T::Dec4},  {"PO_DIF_CBS", T::Dec4},
        {"VL_DIF_CBS", T::Dec2},              {"PO_ALIQ_EFETIVA_CBS", T::Dec4}, {"VL_CBS", T::Dec2},
        {"PO_IBS_UF_GOV", T::Dec4},           {"VL_IBS_UF_GOV", T::Dec2},    {"PO_IBS_MUN_GOV", T::Dec4},
        {"VL_IBS_MUN_GOV", T::Dec2},          {"PO_CBS_GOV", T::Dec4},       {"VL_CBS_GOV", T::Dec2},
        {"VL_IBS_APUR", T::Dec2},             {"VL_CBS_APUR", T::Dec2},      {"CHAVE_ACESSO_DFE_REF", T::TextoAparado},
        {"NR_ITEM_DFE_REF", T::Numero},
    };
    return colunas;
}

// Turns one editor text into the value to store, or refuses with the text and the column name in
// the message. What a blank gives depends on the type: null for texts, dates and Inteiro, zero for
// Numero and the decimal types, "N" for SimNao, and an empty text for Memo.
QVariant ValorEditadoItem(TipoColunaItem tipo, const QString& t, const QString& coluna)
{
    const QString aparado = t.trimmed();
    // refuse leaves by exception, which is why this lambda has no return and why numero() can
    // dereference its result right after calling it.
    auto recusa = [&]() -> QVariant {
        refuse(QStringLiteral("Valor inválido: ") + t + (coluna.isEmpty() ? QString() : QStringLiteral(" (") + coluna + QLatin1Char(')')),
               Icon::Warning);
    };
    auto numero = [&]() -> Decimal {
        // Blank means zero here, so no decimal column is set to null from the editor.
        if (aparado.isEmpty())
            return Decimal();
        const auto d = Decimal::parseBrazilian(aparado);
        if (!d)
            recusa();
        return *d;
    };
    switch (tipo) {
    // Texto keeps the blanks around what was typed and TextoAparado drops them: " A1 " is stored
    // as " A1 " by the first and as "A1" by the second. A text made of blanks alone is null in
    // both.
    case T::Texto:
        return aparado.isEmpty() ? QVariant() : QVariant(t);
    case T::TextoAparado:
        return aparado.isEmpty() ? QVariant() : QVariant(aparado);
    // An emptied memo stays an empty text instead of null. CarregaDadosItem relies on the
    // difference: a null specification falls back to the product's text, an empty one does not.
    case T::Memo:
        return QVariant(t);
    case T::Inteiro:
    // A plain integer is tried first; anything else is read as a Brazilian number and rounded, so
    // "2,6" gives 3. The two types part at zero: Inteiro stores null, as for a line with no kit
    // number, while Numero stores 0.
    case T::Numero: {
        int n = 0;
        if (!aparado.isEmpty()) {
            bool ok = false;
            n = aparado.toInt(&ok);
            if (!ok) {
                const Decimal d = numero();
                n = int(d.rounded(0).truncated());
            }
        }
        if (tipo == T::Inteiro && n == 0)
            return {};
        return n;
    }
    // The number passes on with the decimals that were typed; of the decimal types, only Dec2 and
    // Qtde3 below round.
    case T::Dec4:
        return QVariant::fromValue(numero());
    case T::Dec2:
        return QVariant::fromValue(numero().rounded(2));
    case T::Qtde3:
        return QVariant::fromValue(numero().rounded(3));
    case T::Data: {
        // An untouched date mask such as "  /  /    " holds nothing once slashes and blanks are
        // gone, and gives null. Whatever remains must be a real calendar date: "31/02/2024" is
        // refused.
        if (QString(aparado).remove(QLatin1Char('/')).trimmed().isEmpty())
            return {};
        const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            recusa();
        return d;
    }
    // Whatever is not exactly "S" becomes "N", a blank or a lower-case "s" included, so the column
    // is not left null.
    case T::SimNao:
        return aparado == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    }
    return {};
}

// ValoresNovaAplicacaoICMS compares against these same texts to get back to the letter, so a
// change of wording here must be made there too.
QString TextoUsoProduto(const QString& categoria)
{
    const QString c = categoria.trimmed();
    if (c == QLatin1String("C"))
        return QStringLiteral("Consumo Final");
    if (c == QLatin1String("I"))
        return QStringLiteral("Industrialização");
    if (c == QLatin1String("R"))
        return QStringLiteral("Revenda");
    return QString();
}

QString RotuloBloco(bool obrigatorio) { return obrigatorio ? kBlocoObrigatorio : kBlocoNaoPermitido; }

// Shows the pending quantity without its sign and with three decimals: -2.5 appears as "2,500". A
// null gives an empty text, which keeps "nothing recorded" apart from "0,000".
QString TextoQtdePendente(const QVariant& pendente)
{
    if (nulo(pendente))
        return QString();
    Decimal d = decimal(pendente);
    if (d < Decimal())
        d = Decimal() - d;
    return d.toBrazilian(3);
}

// Reads everything the editor shows about one line in three steps: the line with its product, the
// document header with its parties, and the IBS/CBS row. Typed values go to `linha` and `ibs`,
// display texts to `textos`, and the ids and flags that later rules test go to fields. It runs on
// the caller's transaction and takes no lock; the lock comes when saving.
DadosItemNF CarregaDadosItem(Transaction& tr, int idItem)
{
    DadosItemNF d;
    d.idItem = idItem;
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral(
            "select mci.*, cp.tx_especificacoes as PROD_TX_ESPECIFICACOES, cp.ds_unidade as PROD_DS_UNIDADE,"
            " cp.cd_local as PROD_CD_LOCAL, cp.st_venda as PROD_ST_VENDA, cp.st_loja_virtual as PROD_ST_LOJA_VIRTUAL,"
            " cp.ds_codigo_ipi as PROD_NCM, cp.id_grupo_icms as PROD_ID_GRUPO_ICMS, cp.id_origem_merc as PROD_ID_ORIGEM_MERC,"
            " tgi.ds_grupo_icms as PROD_DS_GRUPO_ICMS, fom.ds_origem_merc as PROD_DS_ORIGEM_MERC,"
            " tri.ds_regra_icms as PROD_DS_REGRA_ICMS, tcc.cd_centro_custo as PROD_CD_CENTRO_CUSTO,"
            " tcc.nm_centro_custo as PROD_NM_CENTRO_CUSTO, cf.ds_cfop as PROD_DS_CFOP"
            " from mov_nf_comercio_item mci"
            " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
            " left join tab_grupo_icms tgi on (tgi.id_grupo_icms = cp.id_grupo_icms)"
            " left join fix_origem_merc fom on (fom.id_origem_merc = cp.id_origem_merc)"
            " left join tab_regra_icms tri on (tri.id_regra_icms = mci.id_regra_icms)"
            " left join tab_centro_custo tcc on (tcc.id_centro_custo = mci.id_centro_custo)"
            " left join fix_cfop cf on (cf.cd_cfop = mci.cd_cfop)"
            " where mci.id_nf_comercio_item = :id"),
        {{QStringLiteral("id"), idItem}});
    // The product is an inner join, so a line whose product record is gone is refused just like a
    // line that was deleted.
    if (r.eof())
        refuse(QStringLiteral("O produto desta linha não foi encontrado. Atualize a operação."), Icon::Warning);
    // The product has columns named like the line's own, TX_ESPECIFICACOES among them. With the
    // PROD_ aliases left out, the map holds the line's values, and the joined ones are read from
    // `r` by name below.
    leColunas(r, d.linha, QStringLiteral("PROD_"));
    auto& l = d.linha;
    auto& x = d.textos;
    d.idNfComercio = inteiro(l.value(QStringLiteral("ID_NF_COMERCIO")));
    d.idProduto = inteiro(l.value(QStringLiteral("ID_PRODUTO")));
    d.idCentroCusto = inteiro(l.value(QStringLiteral("ID_CENTRO_CUSTO")));
    d.idRegraIcms = inteiro(l.value(QStringLiteral("ID_REGRA_ICMS")));
    d.idGrupoIcms = r["PROD_ID_GRUPO_ICMS"].asInteger();
    d.idOrigemMerc = r["PROD_ID_ORIGEM_MERC"].asInteger();
    // The line's own text wins whenever it is not null, even when it is empty; the product's text
    // is only the fallback.
    x[QStringLiteral("ESPECIFICACOES")] = !nulo(l.value(QStringLiteral("TX_ESPECIFICACOES")))
                                              ? texto(l.value(QStringLiteral("TX_ESPECIFICACOES")))
                                              : r["PROD_TX_ESPECIFICACOES"].asString();
    x[QStringLiteral("UNIDADE")] = r["PROD_DS_UNIDADE"].asString();
    x[QStringLiteral("LOCAL")] = r["PROD_CD_LOCAL"].asString();
    x[QStringLiteral("ST_VENDA")] = r["PROD_ST_VENDA"].asString();
    x[QStringLiteral("ST_LOJA_VIRTUAL")] = r["PROD_ST_LOJA_VIRTUAL"].asString();
    x[QStringLiteral("NCM")] = r["PROD_NCM"].asString();
    const QString grupo = r["PROD_DS_GRUPO_ICMS"].asString();
    x[QStringLiteral("GRUPO_ICMS")] = grupo.trimmed().isEmpty() ? QStringLiteral("TODOS") : grupo;
    x[QStringLiteral("ORIGEM")] = r["PROD_ID_ORIGEM_MERC"].isNull() ? QString() : r["PROD_DS_ORIGEM_MERC"].asString();
    x[QStringLiteral("REGRA_ICMS")] = d.idRegraIcms == 0 ? QString() : r["PROD_DS_REGRA_ICMS"].asString();
    x[QStringLiteral("CD_CENTRO_CUSTO")] = r["PROD_CD_CENTRO_CUSTO"].asString();
    x[QStringLiteral("NM_CENTRO_CUSTO")] = r["PROD_NM_CENTRO_CUSTO"].asString();
    x[QStringLiteral("CFOP")] = texto(l.value(QStringLiteral("CD_CFOP"))).trimmed();
    x[QStringLiteral("DS_CFOP")] = r["PROD_DS_CFOP"].asString();
    x[QStringLiteral("USO_OPERACAO")] = TextoUsoProduto(texto(l.value(QStringLiteral("CT_REVENDEDOR"))));

    // The kit page's defaults.
    const int qtKit = inteiro(l.value(QStringLiteral("QT_KIT")));
    // A line outside a kit is presented as one kit holding the whole quantity: 12 units with no
    // kit data give 1 kit of 12. GravaDadosItem compares the edited values with these defaults,
    // not with the raw columns, so the kit page counts as unchanged when it returns what it was
    // given.
    d.noKit = inteiro(l.value(QStringLiteral("NO_KIT")));
    d.qtKit = qtKit > 0 ? qtKit : 1;
    const Decimal qtProduto = decimal(l.value(QStringLiteral("QT_PRODUTO")));
    const Decimal porKit = decimal(l.value(QStringLiteral("QT_PRODUTO_KIT")));
    d.qtProdutoKit = porKit > Decimal() ? porKit : qtProduto;
    d.dsObservacoes = texto(l.value(QStringLiteral("DS_OBSERVACOES")));
    // The item number appears only for a line that has a number of kits; otherwise the text is
    // empty.
    x[QStringLiteral("NO_ITEM")] = qtKit > 0 ? QString::number(inteiro(l.value(QStringLiteral("NO_ITEM")))) : QString();

    // Delivery quantities.
    const QVariant entregaPendente = l.value(QStringLiteral("QT_ENTREGA_PENDENTE"));
    // The QTDE_ keys and BASE_TOTAL_ICMS below are computed for display. None of them is in
    // ColunasLinhaItem, so a save does not try to write them.
    l[QStringLiteral("QTDE_PREVISTA")] = QVariant::fromValue(qtProduto);
    if (!nulo(entregaPendente)) {
        // Delivered is the quantity less what is pending. With 10 ordered and 3 pending, 7 were
        // delivered and the excess is 0. A negative pending means more went out than was ordered:
        // -2 gives 12 delivered and an excess of 2.
        const Decimal entregue = qtProduto - decimal(entregaPendente);
        l[QStringLiteral("QTDE_ENTREGUE")] = QVariant::fromValue(entregue);
        Decimal excedente = entregue > qtProduto ? entregue - qtProduto : Decimal();
        if (decimal(entregaPendente) > Decimal())
            excedente = Decimal();
        l[QStringLiteral("QTDE_EXCEDENTE")] = QVariant::fromValue(excedente);
    } else {
        // With no pending quantity recorded the excess is zero and this block sets no
        // QTDE_ENTREGUE, so a reader of the map must expect that key to be missing.
        l[QStringLiteral("QTDE_EXCEDENTE")] = QVariant::fromValue(Decimal());
    }
    x[QStringLiteral("QTDE_PENDENTE")] = TextoQtdePendente(l.value(QStringLiteral("QT_MOV_PENDENTE")));
    // The whole ICMS base is the taxed, exempt and other parts added up; a null part counts as
    // zero.
    l[QStringLiteral("BASE_TOTAL_ICMS")] = QVariant::fromValue(decimal(l.value(QStringLiteral("VL_BASE_TOTAL_ICMS")))
                                                               + decimal(l.value(QStringLiteral("VL_BASE_ISENTO_ICMS")))
                                                               + decimal(l.value(QStringLiteral("VL_BASE_OUTRAS_ICMS"))));

    // Header, parties and operation type.
    Rows h = platform::db::firstRow(
        tr,
        QStringLiteral(
            "select mc.id_empresa, mc.dt_emissao, mc.id_st_nf, mc.id_nat_operacao, mc.sg_estado, mc.sg_estado_entrega,"
            " mc.po_icms_inter_part, mc.st_calc_comissao, mc.id_comissao_gerada, mc.id_tp_ente_governamental,"
            " mc.po_reducao_aliq_ente_govern, ente.ds_opcao_tabela as ds_ente, oper.ds_opcao_tabela as ds_oper,"
            " tno.cd_interno, tno.nm_natureza_interno, tno.st_alterar_comissao, tno.st_alterar_impostos,"
            " tno.st_calcular_impostos, tno.st_comissao_superv_varia_prod,"
            " emp.id_regime_tributario, rem.ds_opcao_tabela as ds_regime_emit,"
            " (select first 1 tc.sg_estado from cad_end_pessoa ep inner join tab_cidade tc on (tc.id_cidade = ep.id_cidade)"
            "   where ep.id_pessoa = mc.id_empresa and ep.st_fatura = 'S') as uf_emitente,"
            " dest.id_regime_tributario_federal, rdest.ds_opcao_tabela as ds_regime_dest, dest.ct_categoria,"
            " dest.ct_contribuinte_icms, dest.tp_pessoa, dest.cd_produtor, dest.no_reg_suframa, dest.no_ie_rg"
            " from mov_nf_comercio mc"
            " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
            " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
            " left join tab_opcao_tabela rem on (rem.id_opcao_tabela = emp.id_regime_tributario)"
            " left join cad_pessoa dest on (dest.id_pessoa = mc.id_destinatario_remetente)"
            " left join tab_opcao_tabela rdest on (rdest.id_opcao_tabela = dest.id_regime_tributario_federal)"
            " left join tab_opcao_tabela ente on (ente.id_opcao_tabela = mc.id_tp_ente_governamental)"
            " left join tab_opcao_tabela oper on (oper.id_opcao_tabela = mc.id_tp_operacao_governamental)"
            " where mc.id_nf_comercio = :nf"),
        {{QStringLiteral("nf"), d.idNfComercio}});
    // The tables around the header are left joins, so a missing party or operation type still lets
    // the header load. Without the header itself, the fields and texts of this block keep their
    // initial state.
    if (!h.eof()) {
        d.idEmpresa = h["ID_EMPRESA"].asInteger();
        d.emissao = h["DT_EMISSAO"].isNull() ? QDate() : h["DT_EMISSAO"].asDate();
        d.idStNf = h["ID_ST_NF"].asInteger();
        d.idNatOperacao = h["ID_NAT_OPERACAO"].asInteger();
        d.stCalcComissao = h["ST_CALC_COMISSAO"].asString().trimmed();
        d.idComissaoGerada = h["ID_COMISSAO_GERADA"].asInteger();
        d.idTpEnteGovernamental = h["ID_TP_ENTE_GOVERNAMENTAL"].asInteger();
        d.stAlterarComissao = h["ST_ALTERAR_COMISSAO"].asString().trimmed();
        d.stAlterarImpostos = h["ST_ALTERAR_IMPOSTOS"].asString().trimmed();
        d.stCalcularImpostos = h["ST_CALCULAR_IMPOSTOS"].asString().trimmed();
        d.stComissaoSupervVaria = h["ST_COMISSAO_SUPERV_VARIA_PROD"].asString().trimmed();
        d.idRegimeEmitente = h["ID_REGIME_TRIBUTARIO"].asInteger();
        d.idRegimeDestinatario = h["ID_REGIME_TRIBUTARIO_FEDERAL"].asInteger();
        x[QStringLiteral("UF_EMITENTE")] = h["UF_EMITENTE"].asString();
        x[QStringLiteral("REGIME_EMITENTE")] = h["DS_REGIME_EMIT"].asString();
        x[QStringLiteral("UF_DESTINATARIO")] = h["SG_ESTADO"].asString();
        x[QStringLiteral("REGIME_DESTINATARIO")] = h["DS_REGIME_DEST"].asString();
        x[QStringLiteral("USO_PADRAO")] = TextoUsoProduto(h["CT_CATEGORIA"].asString());
        x[QStringLiteral("CONTRIBUINTE")] =
            h["CT_CONTRIBUINTE_ICMS"].asString().trimmed() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        // Anything other than "F", null included, is treated as a company. The choice decides
        // which registration is shown and under what label: the producer code for a person, the
        // Suframa number and the state registration for a company.
        const bool fisica = h["TP_PESSOA"].asString().trimmed() == QLatin1String("F");
        x[QStringLiteral("TIPO_PESSOA")] = fisica ? QStringLiteral("Pessoa Física") : QStringLiteral("Pessoa Jurídica");
        x[QStringLiteral("ROTULO_INSCRICAO")] = fisica ? QStringLiteral("Insc. Produtor") : QStringLiteral("Suframa");
        x[QStringLiteral("INSCRICAO")] = fisica ? h["CD_PRODUTOR"].asString() : h["NO_REG_SUFRAMA"].asString();
        x[QStringLiteral("IE")] = fisica ? QString() : h["NO_IE_RG"].asString();
        x[QStringLiteral("MOSTRA_IE")] = fisica ? QStringLiteral("N") : QStringLiteral("S");
        x[QStringLiteral("EMISSAO")] = d.emissao.isValid() ? d.emissao.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        x[QStringLiteral("NAT_CODIGO")] = h["CD_INTERNO"].asString();
        x[QStringLiteral("NAT_DESCRICAO")] = h["NM_NATUREZA_INTERNO"].asString();
        x[QStringLiteral("UF_ENTREGA")] = h["SG_ESTADO_ENTREGA"].asString();
        // These two percentages belong to the document header although they sit in the line's map.
        // They are shown with the line and not saved with it.
        l[QStringLiteral("PO_ICMS_INTER_PART")] = tipado(h["PO_ICMS_INTER_PART"]);
        l[QStringLiteral("PO_REDUCAO_ALIQ_ENTE_GOVERN")] = tipado(h["PO_REDUCAO_ALIQ_ENTE_GOVERN"]);
        x[QStringLiteral("ENTE_GOVERNAMENTAL")] = d.idTpEnteGovernamental == 0 ? QString() : h["DS_ENTE"].asString();
        x[QStringLiteral("OPERACAO_GOVERNAMENTAL")] = h["DS_OPER"].asString();
    }

    // The IBS/CBS row with its classification, CST and rule group.
    Rows b = platform::db::firstRow(
        tr,
        QStringLiteral("select ibs.*, fc.cd_class_trib_ibs_cbs as X_CD_CLASS, fc.nm_class_trib_ibs_cbs as X_NM_CLASS,"
                       " fi.id_cst_ibs_cbs as X_ID_CST, fi.cd_cst_ibs_cbs as X_CD_CST, fi.ds_cst_ibs_cbs as X_DS_CST,"
                       " fi.ind_gdif as X_IND_GDIF, fi.ind_gred as X_IND_GRED, fi.ind_gibscbs as X_IND_GIBSCBS,"
                       " fi.ind_gajustecompet as X_IND_GAJUSTECOMPET, tg.ds_grupo_ibs_cbs as X_DS_GRUPO"
                       " from mov_nf_comercio_ibs_cbs ibs"
                       " left join fix_class_trib_ibs_cbs fc on (fc.id_class_trib_ibs_cbs = ibs.id_class_trib_ibs_cbs)"
                       " left join fix_cst_ibs_cbs fi on (fi.id_cst_ibs_cbs = coalesce(ibs.id_cst_ibs_cbs, fc.id_cst_ibs_cbs))"
                       " left join tab_regra_ibs_cbs tr on (tr.id_regra_ibs_cbs = ibs.id_regra_ibs_cbs)"
                       " left join tab_grupo_ibs_cbs tg on (tg.id_grupo_ibs_cbs = tr.id_grupo_ibs_cbs)"
                       " where ibs.id_nf_comercio_item = :id"),
        {{QStringLiteral("id"), idItem}});
    // This flag also steers the save: GravaDadosItem touches the IBS/CBS row only when one was
    // found here, and does not insert one.
    d.temIBS = !b.eof();
    if (d.temIBS) {
        // The X_ aliases come from the classification, CST and group tables. Only the row's own
        // columns may enter `ibs`, because the save compares against them and locks by them.
        leColunas(b, d.ibs, QStringLiteral("X_"));
        d.idClassificacaoIBS = inteiro(d.ibs.value(QStringLiteral("ID_CLASS_TRIB_IBS_CBS")));
        // The query takes the CST stored on the row and, when that is null, the one its
        // classification points to. idCstIBS can therefore hold a value while ID_CST_IBS_CBS in
        // `ibs` is null.
        d.idCstIBS = b["X_ID_CST"].asInteger();
        d.indGDif = b["X_IND_GDIF"].asString().trimmed();
        d.indGRed = b["X_IND_GRED"].asString().trimmed();
        d.indGIBSCBS = b["X_IND_GIBSCBS"].asString().trimmed();
        d.indGAjusteCompet = b["X_IND_GAJUSTECOMPET"].asString().trimmed();
        x[QStringLiteral("CLASS_CODIGO")] = b["X_CD_CLASS"].asString().trimmed();
        x[QStringLiteral("CLASS_NOME")] = b["X_NM_CLASS"].asString();
        x[QStringLiteral("CST_CODIGO")] = b["X_CD_CST"].asString().trimmed();
        x[QStringLiteral("CST_DESCRICAO")] = b["X_DS_CST"].asString();
        x[QStringLiteral("GRUPO_IBS")] = b["X_DS_GRUPO"].asString();
        x[QStringLiteral("DOACAO")] = inteiro(d.ibs.value(QStringLiteral("INDDOACAO"))) == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        x[QStringLiteral("TRIBUTADO")] =
            texto(d.ibs.value(QStringLiteral("ST_TRIBUTADO"))).trimmed() == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO");
        x[QStringLiteral("PERIODO_APURACAO")] = PeriodoApuracaoTexto(d.ibs.value(QStringLiteral("COMPET_APUR")));
    } else {
        // Without a row only these two texts are set; the CLASS_, CST_ and period texts are
        // missing from the map and read as empty.
        x[QStringLiteral("DOACAO")] = QStringLiteral("NÃO");
        x[QStringLiteral("TRIBUTADO")] = QStringLiteral("NÃO");
    }
    return d;
}

// Says which parts of the editor are open, from the document's status and its operation type.
// Status 1 opens all that the operation type allows. Status 6 opens the general fields and the
// commission reduction but not the taxes, and so neither the tax situations nor the supervisor's
// commission, which both build on `impostos`. Using the discount does not depend on the status.
PermissoesItem PermissoesEdicaoItem(const DadosItemNF& d, int idStNf)
{
    PermissoesItem p;
    p.geral = idStNf == 1 || idStNf == 6;
    p.reducaoComissao = p.geral;
    p.impostos = d.stAlterarImpostos == QLatin1String("S") && idStNf == 1;
    p.situacoes = p.impostos && d.stCalcularImpostos == QLatin1String("N");
    p.comissaoSupervisor = p.impostos && d.stComissaoSupervVaria == QLatin1String("S");
    p.usarDesconto = d.idComissaoGerada == 0 && d.stAlterarComissao == QLatin1String("S");
    return p;
}

// Returns the first problem found as a message, or an empty text when the line may be saved. It
// shows nothing and throws nothing itself, so the caller must test the result before
// GravaDadosItem, which does not repeat these checks.
QString ValidaDadosItem(const QString& cBenef, const QString& chaveDfe, int itemDfe)
{
    // A true result means the code was rejected, despite what the function's name suggests.
    if (fiscal::ValidarCodigoBeneficio(cBenef))
        return QStringLiteral("Código de Benefício Fiscal inválido.");
    if (!chaveDfe.trimmed().isEmpty() && itemDfe == 0)
        return QStringLiteral("Informe o Nº do Item do DF-e na aba 1A ou apague a Chave de Acesso do DF-e.");
    return QString();
}

// Turns the typed month and year into the stored form. "03/2025" leaves the digits "032025",
// becomes 01032025, is read as 1 March 2025 and returns "2025-03".
std::optional<QString> CompetenciaApuracao(const QString& periodo)
{
    QString digitos = periodo;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // An empty mask returns no value instead of an error. GravaDadosItem then leaves COMPET_APUR
    // out of the comparison, and the stored period stays as it is.
    if (digitos.isEmpty())
        return std::nullopt;
    const QDate d = QDate::fromString(QStringLiteral("01") + digitos, QStringLiteral("ddMMyyyy"));
    // The digit count makes sure that both month and four-digit year were typed; the date check
    // then catches months such as 13.
    if (digitos.size() != 6 || !d.isValid())
        refuse(QStringLiteral("Período de Apuração inválido. Informe o mês e o ano (mm/aaaa)."), Icon::Warning);
    return d.toString(QStringLiteral("yyyy-MM"));
}

// The way back from CompetenciaApuracao: "2025-03" becomes "03/2025". Taking the first seven
// characters also accepts a full date text such as "2025-03-01". Whatever does not read as a month
// gives an empty text.
QString PeriodoApuracaoTexto(const QVariant& competencia)
{
    const QString c = texto(competencia).trimmed();
    const QDate d = QDate::fromString(c.left(7) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("MM/yyyy")) : QString();
}

namespace {

// The value each editor text gives, by column.
QVariantMap valoresEditados(const std::vector<ColunaItem>& colunas, const QHash<QString, QString>& textos)
{
    // Converts every text the editor handed over, changed or not, so an invalid one is refused
    // even where nothing else would be saved.
    QVariantMap valores;
    for (const ColunaItem& c : colunas) {
        const QString nome = QString::fromLatin1(c.nome);
        const auto it = textos.constFind(nome);
        if (it == textos.constEnd())
            continue;  // a field the editor does not hand keeps its value
        valores.insert(nome, ValorEditadoItem(c.tipo, *it, nome));
    }
    return valores;
}

// The columns whose value differs from what the editor read.
QVariantMap alterados(const QVariantMap& valores, const QVariantMap& carregado)
{
    // A column missing from the loaded map reads as null, so a non-null value for it counts as a
    // change.
    QVariantMap mudou;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (!mesmoValor(it.value(), carregado.value(it.key())))
            mudou.insert(it.key(), it.value());
    return mudou;
}

QVariant parametro(const QVariant& v)
{
    if (nulo(v))
        return {};
    return v;
}

// Locks the row and refuses when a column about to be written no longer
// holds the value the editor read.
void confereLinha(Transaction& tr, const QString& tabela, const QString& chave, int id, const QVariantMap& mudou,
                  const QVariantMap& carregado)
{
    // With nothing to write, the row is neither read nor locked.
    if (mudou.isEmpty())
        return;
    // The same list builds the select and indexes its result, which is what pairs r[i] with
    // colunas[i]. The names are joined into the SQL text, so they must come from the column tables
    // or from literals of this unit.
    QStringList colunas = mudou.keys();
    Rows r = platform::db::firstRow(
        tr, QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + tabela
                + QStringLiteral(" where ") + chave + QStringLiteral(" = :id with lock"),
        {{QStringLiteral("id"), id}});
    // "with lock" holds the row until the transaction ends, so the values checked here cannot
    // change before the update. A row deleted in the meantime raises the same error as one that
    // was altered.
    if (r.eof())
        throw platform::db::RowChangedError();
    for (int i = 0; i < colunas.size(); ++i)
        if (!mesmoValor(tipado(r[i]), carregado.value(colunas[i])))
            throw platform::db::RowChangedError();
}

// Builds one update from the changed columns, with numbered parameters: VL_ICMS and VL_IPI become
// "VL_ICMS = :v0, VL_IPI = :v1". Columns that did not change are not mentioned, so what someone
// else wrote to them survives. An empty map returns first, since an update without a set list is
// not valid SQL.
void atualiza(Transaction& tr, const QString& tabela, const QString& chave, int id, const QVariantMap& mudou)
{
    if (mudou.isEmpty())
        return;
    QStringList sets;
    platform::db::Params p;
    int i = 0;
    for (auto it = mudou.cbegin(); it != mudou.cend(); ++it, ++i) {
        const QString nome = QStringLiteral("v%1").arg(i);
        sets << it.key() + QStringLiteral(" = :") + nome;
        p.emplace_back(nome, parametro(it.value()));
    }
    p.emplace_back(QStringLiteral("id"), id);
    platform::db::exec(tr, QStringLiteral("update ") + tabela + QStringLiteral(" set ") + sets.join(QStringLiteral(", "))
                               + QStringLiteral(" where ") + chave + QStringLiteral(" = :id"),
                       p);
}

}  // namespace

// The editor's usual entry, on the main connection's database; the overload below takes the
// database from its caller.
ResultadoGravacaoItem GravaDadosItem(const DadosItemNF& c, const EdicaoItemNF& e, int idStNf)
{
    return GravaDadosItem(c, e, idStNf, shared::mainConnection().IBDezeridi);
}

ResultadoGravacaoItem GravaDadosItem(const DadosItemNF& c, const EdicaoItemNF& e, int idStNf, platform::db::Database& database)
{
    ResultadoGravacaoItem resultado;
    // In any other status only the commission editor may save. The early return opens no
    // transaction and hands back the result untouched.
    if (!(idStNf == 1 || idStNf == 6 || e.alterarComissao))
        return resultado;

    // What the editor's texts give, then only what changed.
    QVariantMap linha = valoresEditados(ColunasLinhaItem(), e.linha);
    // The expected movement date has no text of its own: it is the issue date plus the delivery
    // days, so 10 March with 5 days gives 15 March. Without an issue date the column is left
    // alone.
    if (c.emissao.isValid())
        linha.insert(QStringLiteral("DT_MOV_PREVISTO"), c.emissao.addDays(e.prazoEntrega));
    const QVariantMap mudouLinha = alterados(linha, c.linha);

    // A kit field the editor did not hand over keeps the loaded value and so cannot look like a
    // change.
    const int qtKit = e.linha.contains(QStringLiteral("QT_KIT")) ? inteiro(linha.value(QStringLiteral("QT_KIT"))) : c.qtKit;
    const Decimal porKit = e.linha.contains(QStringLiteral("QT_PRODUTO_KIT")) ? decimal(linha.value(QStringLiteral("QT_PRODUTO_KIT")))
                                                                               : c.qtProdutoKit;
    const int noKit = e.linha.contains(QStringLiteral("NO_KIT")) ? inteiro(linha.value(QStringLiteral("NO_KIT"))) : c.noKit;
    const QString observacoes = e.linha.value(QStringLiteral("DS_OBSERVACOES"), c.dsObservacoes);
    // Two separate triggers. The quantity per kit belongs to this line and recomputes only it; the
    // number of kits, the place or the kit number concern every line that shares the kit.
    const bool porKitMudou = porKit != c.qtProdutoKit;
    const bool kitMudou = qtKit != c.qtKit || observacoes != c.dsObservacoes || noKit != c.noKit;

    QVariantMap mudouIBS;
    if (c.temIBS) {
        QVariantMap ibs = valoresEditados(ColunasIBSItem(), e.ibs);
        // The period enters the map only when one was typed, unlike the classification and CST
        // below, which are handed over on each save.
        if (const auto competencia = CompetenciaApuracao(e.periodoApuracao))
            ibs.insert(QStringLiteral("COMPET_APUR"), *competencia);
        // Classification and CST are set or cleared as a pair: without a classification both are
        // null, whatever CST the editor carried.
        ibs.insert(QStringLiteral("ID_CLASS_TRIB_IBS_CBS"), e.idClassificacaoIBS != 0 ? QVariant(e.idClassificacaoIBS) : QVariant());
        ibs.insert(QStringLiteral("ID_CST_IBS_CBS"), e.idClassificacaoIBS != 0 ? QVariant(e.idCstIBS) : QVariant());
        mudouIBS = alterados(ibs, c.ibs);
    }

    // Conversions and their refusals are all done by now, so no transaction stays open behind a
    // message. From here on an exception leaves through the transaction's rollback ending and
    // undoes every step.
    Transaction tr(&database, Transaction::EndAction::Rollback);
    // Step 2 overwrites QT_PRODUTO, which is not among the edited columns. Adding its loaded value
    // makes the check cover it too; otherwise a quantity changed by someone else would be replaced
    // without notice.
    QVariantMap conferir = mudouLinha;
    if (porKitMudou)
        conferir.insert(QStringLiteral("QT_PRODUTO"), c.linha.value(QStringLiteral("QT_PRODUTO")));
    // Both rows are locked and compared before the first write, so a conflict on the IBS/CBS row
    // is found while the line is still untouched.
    confereLinha(tr, QStringLiteral("mov_nf_comercio_item"), QStringLiteral("id_nf_comercio_item"), c.idItem, conferir, c.linha);
    confereLinha(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), QStringLiteral("id_nf_comercio_item"), c.idItem, mudouIBS, c.ibs);

    // 1. The line's changed columns.
    atualiza(tr, QStringLiteral("mov_nf_comercio_item"), QStringLiteral("id_nf_comercio_item"), c.idItem, mudouLinha);
    // 2. The quantity per kit: the line's quantity and total.
    if (porKitMudou) {
        // With 2.5 per kit and 4 kits the line takes 10; the product is rounded to three decimals.
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio_item set qt_produto = :qt where id_nf_comercio_item = :id"),
                           {{QStringLiteral("qt"), platform::db::dec((porKit * Decimal::fromInt64(qtKit)).rounded(3))},
                            {QStringLiteral("id"), c.idItem}});
        // A second statement, so that the total is worked out from the quantity just stored and
        // not from the old one.
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio_item set vl_total = qt_produto * vl_unitario"
                                          " where id_nf_comercio_item = :id"),
                           {{QStringLiteral("id"), c.idItem}});
    }
    // 3. The kit: every line of the kit takes its number of kits and place.
    // A line outside any kit (number 0) rewrites nothing else.
    resultado.atualizarLista = e.atualizarLista || e.alterarComissao;
    // Must follow step 1: the statements below find the lines by NO_KIT and multiply
    // QT_PRODUTO_KIT, and both may have just been changed on this line.
    if (kitMudou) {
        resultado.atualizarLista = true;
        if (noKit != 0) {
            const platform::db::Params p{{QStringLiteral("qt"), qtKit},
                                         {QStringLiteral("obs"), observacoes.isEmpty() ? QVariant() : QVariant(observacoes)},
                                         {QStringLiteral("nf"), c.idNfComercio},
                                         {QStringLiteral("kit"), noKit}};
            // With 4 kits, lines holding 2 and 1.5 per kit become 8 and 6. This also replaces the
            // quantity step 2 gave this line. An empty place is stored as null on all the lines.
            platform::db::exec(tr,
                               QStringLiteral("update mov_nf_comercio_item set qt_produto = qt_produto_kit * :qt, qt_kit = :qt,"
                                              " ds_observacoes = :obs where id_nf_comercio = :nf and no_kit = :kit"),
                               p);
            // Again a statement of its own, after the quantities, so each total uses the new one.
            platform::db::exec(tr,
                               QStringLiteral("update mov_nf_comercio_item set vl_total = qt_produto * vl_unitario"
                                              " where id_nf_comercio = :nf and no_kit = :kit"),
                               {{QStringLiteral("nf"), c.idNfComercio}, {QStringLiteral("kit"), noKit}});
        }
    }
    // 4. The next calculation recomputes the commission.
    if (e.stCalcComissao == QLatin1String("S")) {
        // The flag is only raised here; a value other than "S" leaves the header's flag as it was.
        // The header needs a refresh only when the commission editor asked for the save.
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set st_calc_comissao = 'S' where id_nf_comercio = :nf"),
                           {{QStringLiteral("nf"), c.idNfComercio}});
        resultado.atualizarCabecalho = e.alterarComissao;
    }
    // 5. The line's IBS/CBS row (never created here).
    atualiza(tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), QStringLiteral("id_nf_comercio_item"), c.idItem, mudouIBS);
    // The result says "saved" only after the commit has gone through; if it throws, the caller
    // gets the exception and no result.
    tr.commit();
    resultado.gravou = true;
    return resultado;
}

// Gives the reason the commission may not be changed, or an empty text when it may. It tests the
// same two conditions as `usarDesconto` in PermissoesEdicaoItem, so the two should change
// together.
QString RecusaAlterarComissao(const DadosItemNF& d)
{
    if (d.idComissaoGerada != 0)
        return QStringLiteral("Alteração não permitida. Já foi gerada a comissão deste documento.");
    if (d.stAlterarComissao != QLatin1String("S"))
        return QStringLiteral("Esta Natureza de Operação não permite alterar a comissão.");
    return QString();
}

QString RecusaAlterarFrete(const DadosItemNF& d, bool freteIncluso, int idStNf, const Decimal& freteUnitario)
{
    if (d.idComissaoGerada != 0)
        return QStringLiteral("Alteração não permitida. Já foi gerada a comissão deste documento.");
    // Freight that is not included adds to the document's total, which may move only in status 1.
    // A zero freight changes no total and is let through: not included, status 6 and freight 0
    // gives no refusal.
    if (!freteIncluso && idStNf != 1 && freteUnitario != Decimal())
        return QStringLiteral("Alteração não permitida. Esta alteração irá alterar o valor total deste documento.");
    return QString();
}

// The reduction per unit is the discount given against the product's registered sale price. A
// price of 100 sold at 90 gives 10, while selling at or above the price gives zero. It uses the
// price registered now, not the one in force when the document was issued.
Decimal ReducaoComissaoDescontoVenda(Transaction& tr, int idItem)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select cp.vl_venda, mci.vl_unitario from mov_nf_comercio_item mci"
                                                   " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                                   " where mci.id_nf_comercio_item = :id"),
                                    {{QStringLiteral("id"), idItem}});
    if (r.eof())
        return Decimal();
    const Decimal diferenca = r[0].asDecimal() - r[1].asDecimal();
    return diferenca > Decimal() ? diferenca : Decimal();
}

int ProximoKit(Transaction& tr, int idNfComercio)
{
    // The coalesce makes the first kit of a document number 1, since the maximum over no kits is
    // null.
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(max(no_kit), 0) + 1 from mov_nf_comercio_item where id_nf_comercio = :nf"),
        {{QStringLiteral("nf"), idNfComercio}}, 1);
}

// Any line of the kit will do, because step 3 of GravaDadosItem writes the same number of kits to
// all of them. A kit that does not exist yet, or has no valid count, starts at 1.
int QtdeKitsDoKit(Transaction& tr, int idNfComercio, int noKit)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select first 1 mci.qt_kit from mov_nf_comercio_item mci"
                                                   " where mci.id_nf_comercio = :nf and mci.no_kit = :kit"),
                                    {{QStringLiteral("nf"), idNfComercio}, {QStringLiteral("kit"), noKit}});
    if (r.eof() || r[0].asInteger() <= 0)
        return 1;
    return r[0].asInteger();
}

LoteVenda LoteVendaAtual(Transaction& tr, int idProduto)
{
    LoteVenda l;
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select dt_criacao_lote_venda, dt_validade_venda, no_lote_venda from cad_produto"
                                                   " where id_produto = :p"),
                                    {{QStringLiteral("p"), idProduto}});
    // An unknown product gives a lot without dates or number, not an error.
    if (r.eof())
        return l;
    l.criacao = r[0].isNull() ? QDate() : r[0].asDate();
    l.validade = r[1].isNull() ? QDate() : r[1].asDate();
    l.numero = r[2].asString();
    return l;
}

// Adds one to a lot code from the right, with digits and upper-case letters each carrying within
// their own range. "L019" becomes "L020", "AZ9" becomes "BA0", and "A-99" becomes "B-00", the
// hyphen staying in its place. A code with nothing to advance, an empty one included, comes back
// unchanged.
QString IncrementaLote(const QString& lote)
{
    QString s = lote;
    for (int i = s.size() - 1; i >= 0; --i) {
        const QChar c = s[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('8')) {
            s[i] = QChar(c.unicode() + 1);
            return s;
        }
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Y')) {
            s[i] = QChar(c.unicode() + 1);
            return s;
        }
        if (c == QLatin1Char('9') || c == QLatin1Char('Z')) {
            // The original text is returned and not `s`, which already holds the positions reset
            // on the way: for "99" it would be "90" by now.
            if (i == 0)
                return lote;  // the first position would carry: proposed unchanged
            s[i] = c == QLatin1Char('9') ? QLatin1Char('0') : QLatin1Char('A');
            continue;
        }
        // Any other character is passed over by the carry.
    }
    return s;
}

// Proposes the next sale lot for a product: created today, with the validity the product already
// has, and numbered after the greatest lot that begins with the product's own. Nothing is stored
// or reserved here.
LoteVenda NovoLoteVenda(Transaction& tr, int idProduto)
{
    const LoteVenda produto = LoteVendaAtual(tr, idProduto);
    LoteVenda l;
    l.criacao = shared::hoje();
    l.validade = produto.validade;
    // The product's lot is a prefix: its "%" and "_" match only themselves.
    QString prefixo = produto.numero.toUpper();
    // The backslash has to be doubled first. Done last, it would also double the ones added before
    // "%" and "_" and undo their escape. "A_1" becomes "A\_1" and no longer matches "AB1".
    prefixo.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    const QString maior = platform::db::scalarOr<QString>(
        tr,
        QStringLiteral("select max(no_lote_venda) from cad_produto where no_lote_venda like :padrao escape '\\'"),
        {{QStringLiteral("padrao"), prefixo + QLatin1Char('%')}}, QString());
    // When no lot matches the prefix the text is empty, and IncrementaLote hands it back empty.
    l.numero = IncrementaLote(maior.trimmed());
    return l;
}

// Starting values for a new ICMS rule, taken from the line on screen so that the rule fits this
// very case. The keys are the rule's column names. Ids of zero become null, since zero here means
// that nothing was set.
QVariantMap ValoresNovaAplicacaoICMS(const DadosItemNF& d)
{
    QVariantMap v;
    const QString uso = d.textos.value(QStringLiteral("USO_PADRAO"));
    v[QStringLiteral("ID_GRUPO_ICMS")] = d.idGrupoIcms != 0 ? QVariant(d.idGrupoIcms) : QVariant();
    // Recovers the letter from the text TextoUsoProduto produced. A category it did not know gave
    // an empty text, which ends as "R" here.
    v[QStringLiteral("CT_CONSUMIDOR_REVENDEDOR")] = uso == QLatin1String("Consumo Final")       ? QStringLiteral("C")
                                                    : uso == QStringLiteral("Industrialização") ? QStringLiteral("I")
                                                                                                : QStringLiteral("R");
    v[QStringLiteral("DT_VALIDADE_INICIAL")] = d.emissao.isValid() ? QVariant(d.emissao) : QVariant();
    v[QStringLiteral("CD_SG_ESTADO")] = d.textos.value(QStringLiteral("UF_DESTINATARIO")).trimmed();
    v[QStringLiteral("CD_NAT_OPERACAO")] = d.textos.value(QStringLiteral("NAT_CODIGO")).trimmed();
    v[QStringLiteral("CT_CONTRIBUINTE_ICMS")] =
        d.textos.value(QStringLiteral("CONTRIBUINTE")) == QLatin1String("SIM") ? QStringLiteral("S") : QStringLiteral("N");
    v[QStringLiteral("ID_REGIME_TRIBUT_DEST")] = d.idRegimeDestinatario != 0 ? QVariant(d.idRegimeDestinatario) : QVariant();
    v[QStringLiteral("ID_REGIME_TRIBUT_EMIT")] = d.idRegimeEmitente != 0 ? QVariant(d.idRegimeEmitente) : QVariant();
    // The code is the first character of the origin's description, so this relies on descriptions
    // that open with a one-character code.
    v[QStringLiteral("CD_ORIGEM_MERC")] = d.textos.value(QStringLiteral("ORIGEM")).trimmed().left(1);
    v[QStringLiteral("CD_SG_ESTADO_ORIGEM")] = d.textos.value(QStringLiteral("UF_EMITENTE")).trimmed();
    return v;
}

QString SqlConsultaAplicacoesICMS()
{
    // "0=0" holds for every row, so all the rules come back; the order by puts them in order of
    // priority first.
    return QStringLiteral(" select * from tab_regra_grupo where 0=0 order by  no_prioridade, id_grupo_icms, cd_sg_estado,"
                          "ct_consumidor_revendedor,cd_nat_operacao");
}

// A reminder only: it returns a text and stops nothing. Either code being 6101 or 6102 is enough.
// The last argument is the display text "NÃO" that CarregaDadosItem puts under CONTRIBUINTE, not
// the "N" of the database.
QString LembreteCFOPForaEstado(const QString& cfop, const QString& cfop4, const QString& contribuinte)
{
    auto foraDoEstado = [](const QString& c) {
        const QString t = c.trimmed();
        return t == QLatin1String("6101") || t == QLatin1String("6102");
    };
    if ((foraDoEstado(cfop) || foraDoEstado(cfop4)) && contribuinte == QStringLiteral("NÃO"))
        return QStringLiteral("Lembrete: Nas vendas para fora do estado, para não contribuintes do ICMS, use as CFOP 6107 ou 6108.");
    return QString();
}

QString TipoMovimentoCFOP(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("1- Pagamento - Entrada de compra");
    case 2: return QStringLiteral("2- Recebimento - Saída de venda");
    case 3: return QStringLiteral("3- Pagamento - Entrada de devolução de venda");
    case 4: return QStringLiteral("4- Recebimento - Saída de devolução de compra");
    case 5: return QStringLiteral("5- Sem pagamento - Outras entradas no estoque");
    case 6: return QStringLiteral("6- Sem recebimento - Outras saídas do estoque");
    default: return QString();
    }
}

// A code not found returns the details empty, and so does a movement type outside 1 to 6 for its
// own text; neither is treated as an error.
DetalhesCFOP LeDetalhesCFOP(Transaction& tr, const QString& cfop)
{
    DetalhesCFOP d;
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select fc.cd_cfop, fc.ds_cfop, fc.tp_financ_cfop from fix_cfop fc"
                                                   " where fc.cd_cfop = :cfop"),
                                    {{QStringLiteral("cfop"), cfop.trimmed()}});
    if (r.eof())
        return d;
    d.codigo = r[0].asString();
    d.descricao = r[1].asString();
    d.tipoMovimento = TipoMovimentoCFOP(r[2].asInteger());
    return d;
}

std::pair<QString, QString> LeCentroCusto(Transaction& tr, int idCentroCusto)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select cd_centro_custo, nm_centro_custo from tab_centro_custo"
                                                   " where id_centro_custo = :id"),
                                    {{QStringLiteral("id"), idCentroCusto}});
    // An unknown cost centre gives two empty texts, so the caller can clear both fields with the
    // same assignment.
    if (r.eof())
        return {};
    return {r[0].asString(), r[1].asString()};
}

std::pair<Decimal, Decimal> PosicaoEstoqueItem(int idEmpresa, int idProduto, const QDate& data)
{
    // The recalculation runs before either position is read, and takes today's date even when
    // `data` is another day. The pair holds the position for the given company first and the one
    // asked with company 0 second, both at `data`.
    stock::RecalculaEstoqueCustoMedio(idProduto, shared::hoje());
    return {stock::RetornaEstoqueProduto(idEmpresa, idProduto, 4, data), stock::RetornaEstoqueProduto(0, idProduto, 4, data)};
}

}  // namespace commercial
