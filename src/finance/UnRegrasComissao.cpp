#include "finance/UnRegrasComissao.h"
#include "finance/UnComissaoEscalonada.h"
#include "platform/db/Campos.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "data/UnDmProdutos.h"

#include <vector>

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace finance {

namespace {

bool zero(const DataSet& ds, const char* campo)
{
    return ds.fieldByName(QString::fromLatin1(campo)).asDecimal() == platform::Decimal(0);
}

// The refusal of a change or delete of a paid adjustment; the number in
// front tells which of the two was tried.
[[noreturn]] void recusaAcertoPago(const DataSet& ds, const char* prefixo)
{
    refuse(QString::fromUtf8(prefixo) + QStringLiteral("Alteração / Exclusão não permitida, pois já foi\r")
               + QStringLiteral("gerada comissão deste documento.\r") + QStringLiteral("N° Protocolo: ")
               + txt(ds, "ID_COMISSAO_GERADA") + QStringLiteral("\r")
               + QStringLiteral("Se for necessário utilize o botão Cancelar Pagamento da Comissão"),
           Icon::Warning);
}

// --- commission adjustment ---------------------------------------------------

void depoisInserirAcerto(TDmDezeridi& dm, DataSet& ds)
{
    poe(ds, "TP_ACERTO", QStringLiteral("D"));
    poe(ds, "ST_IRRF", QStringLiteral("N"));
    // The company of the parameters, read again: another workstation may
    // have changed it.
    dm.IBQ_Parametros.close();
    dm.IBQ_Parametros.open();
    const int empresa = dm.IBQ_Parametros.eof() ? 0 : inteiro(dm.IBQ_Parametros, "ID_EMPRESA");
    if (empresa != 0)
        poe(ds, "ID_EMPRESA", empresa);
}

platform::db::Transaction& transacaoDe(DataSet& ds)
{
    return ds.transaction() ? *ds.transaction() : shared::mainConnection().IBTransaction;
}

// Every check runs before the adjustment's unpaid postings are deleted, so
// a refused save leaves them as they were; the deletion then belongs to the
// save's unit of work and goes back with it when the apply fails. The next
// posting run posts the adjustment afresh from its saved values.
void antesGravarAcerto(DataSet& ds)
{
    if (!nulo(ds, "ID_COMISSAO_GERADA"))
        recusaAcertoPago(ds, "01 -");
    if (!nulo(ds, "ID_COMISSAO_ESTORNADA"))
        refuse(QStringLiteral("Não permite alteração pois este é um estorno de comissão antecipada."), Icon::Warning);
    if (nulo(ds, "ID_ACERTO_COMISSAO")) {
        poe(ds, "ST_CALC_COMISSAO", QStringLiteral("S"));
        return;
    }
    platform::db::Transaction& tr = transacaoDe(ds);
    const platform::db::Params porId{{QStringLiteral("id"), inteiro(ds, "ID_ACERTO_COMISSAO")}};
    if (platform::db::exists(tr, QStringLiteral(" select 1 from mov_comissao where id_acerto_comissao = :id and id_comissao_gerada is not null"),
                             porId))
        refuse(QStringLiteral("Não é possivel alterar este registro pois já foram gerados pagamentos deste acerto de comissão."),
               Icon::Warning);
    // Another workstation saving the same adjustment holds its postings:
    // the save is refused as every register refuses a row changed meanwhile.
    try {
        platform::db::exec(tr, QStringLiteral(" delete from mov_comissao where id_acerto_comissao = :id"), porId);
    } catch (const platform::db::DatabaseError& e) {
        if (!e.isLockConflict())
            throw;
        throw platform::db::RowChangedError();
    }
    poe(ds, "ST_CALC_COMISSAO", QStringLiteral("S"));
}

void antesExcluirAcerto(DataSet& ds)
{
    if (!nulo(ds, "ID_COMISSAO_GERADA"))
        recusaAcertoPago(ds, "02- ");
    if (!nulo(ds, "ID_COMISSAO_ESTORNADA"))
        refuse(QStringLiteral("Não permite a exclusão pois este é um estorno de comissão antecipada."), Icon::Warning);
    if (platform::db::exists(shared::mainConnection().IBTransaction,
                             QStringLiteral(" select 1 from mov_comissao where id_acerto_comissao = :id and id_comissao_gerada is not null"),
                             {{"id", inteiro(ds, "ID_ACERTO_COMISSAO")}}))
        refuse(QStringLiteral("Não é possivel excluir este registro pois já foram gerados pagamentos deste acerto de "
                              "comissão."),
               Icon::Warning);
    // The movements are deleted by the adjustment's delete statement
    // (SP_EXCLUI_ACERTO_COMISSAO) when the delete is applied: deleting them
    // here would leave them deleted, pending in the transaction, if the
    // adjustment's own delete then failed.
}

// --- duplicate rows of the commission tables ---------------------------------

// The columns that make up a table's lookup key: a second row with the same
// values would make the lookup ambiguous. Empty values count as one value;
// letters and names are compared trimmed, in upper case.
struct ChaveTabela {
    const char* tabela;
    const char* chave;
    std::vector<const char*> colunas;
    std::vector<const char*> textos;  // the columns compared as text
    const char* mensagem;
};

const ChaveTabela kChaves[] = {
    {"TAB_COMISSAO", "ID_COMISSAO", {"ID_VENDEDOR", "PO_MARGEM"}, {}, "Já existe a comissão desta margem para este vendedor."},
    {"TAB_FAIXA_PRECO", "ID_FAIXA_PRECO", {"ID_PRODUTO", "VL_FAIXA_PRECO"}, {}, "Já existe esta faixa de preço para este produto."},
    {"TAB_COMISSAO_VENDEDOR_FAIXA", "ID_COMISSAO_VENDEDOR_FAIXA", {"ID_COMISSAO_VENDEDOR"}, {"DS_FAIXA_PRECO"},
     "Já existe a comissão desta faixa de preço nesta tabela."},
    {"TAB_COMISSAO_COND_PAGTO", "ID_COMISSAO_COND_PAGTO", {"ID_EMPRESA", "ID_VENDEDOR", "ID_PLANO_PAGTO", "PO_DESCONTO_MAX"}, {},
     "Já existe a comissão desta empresa, vendedor, plano de pagamento e desconto máximo."},
    {"TAB_COMISSAO_POR_VENDEDOR", "ID_COMISSAO_POR_VENDEDOR", {"ID_EMPRESA", "ID_VENDEDOR", "ID_FABRICANTE"}, {},
     "Já existe a comissão deste vendedor para este fabricante nesta empresa."},
    {"TAB_COMISSAO_REDUCAO", "ID_COMISSAO_REDUCAO", {"PO_DESCONTO_MAXIMO"}, {}, "Já existe a redução da comissão para este desconto."},
    {"TAB_COMISSAO_VENDEDOR", "ID_COMISSAO_VENDEDOR", {}, {"NM_COMISSAO_VENDEDOR"}, "Já existe uma tabela de comissão com este nome."},
};

void recusaRepetida(const ChaveTabela& t, DataSet& ds)
{
    // Names come only from the table above.
    QString sql = QStringLiteral("select first 1 1 from %1 where %2 <> :chave").arg(QLatin1String(t.tabela), QLatin1String(t.chave));
    platform::db::Params p{{QStringLiteral("chave"), nulo(ds, t.chave) ? -1 : inteiro(ds, t.chave)}};
    int n = 0;
    for (const char* c : t.colunas) {
        const QString nome = QStringLiteral("c%1").arg(++n);
        sql += QStringLiteral(" and %1 is not distinct from cast(:%2 as %3)")
                   .arg(QLatin1String(c), nome,
                        QLatin1String(c).startsWith(QLatin1String("ID_")) ? QStringLiteral("integer") : QStringLiteral("numeric(18,4)"));
        p.push_back({nome, ds.fieldByName(QLatin1String(c)).value()});
    }
    for (const char* c : t.textos) {
        const QString nome = QStringLiteral("c%1").arg(++n);
        sql += QStringLiteral(" and upper(trim(coalesce(%1, ''))) = :%2").arg(QLatin1String(c), nome);
        p.push_back({nome, txt(ds, c).trimmed().toUpper()});
    }
    if (platform::db::exists(transacaoDe(ds), sql, p))
        refuse(QString::fromUtf8(t.mensagem), Icon::Warning);
}

const ChaveTabela& chaveDe(const char* tabela)
{
    for (const ChaveTabela& t : kChaves)
        if (qstrcmp(t.tabela, tabela) == 0)
            return t;
    throw std::logic_error("commission table without a key");
}

// Band letters are kept in upper case.
void maiusculaFaixa(DataSet& ds)
{
    const QString faixa = txt(ds, "DS_FAIXA_PRECO");
    if (faixa != faixa.toUpper())
        poe(ds, "DS_FAIXA_PRECO", faixa.toUpper());
}

// --- other settings ----------------------------------------------------------

void antesGravarCondPagto(DataSet& ds)
{
    if (zero(ds, "PO_COMISSAO"))
        refuse(QStringLiteral("Informe a Comissão do ") + NomeCategoriaPessoa(QStringLiteral("Vendedor")), Icon::Warning);
    recusaRepetida(chaveDe("TAB_COMISSAO_COND_PAGTO"), ds);
}

void antesGravarPorVendedor(DataSet& ds)
{
    if (inteiro(ds, "ID_EMPRESA") == 0)
        refuse(QStringLiteral("Informe a Nossa Zodurad"), Icon::Error);
    if (inteiro(ds, "ID_VENDEDOR") == 0)
        refuse(QStringLiteral("Informe o Vendedor"), Icon::Error);
    if (zero(ds, "PO_COMISSAO"))
        refuse(QStringLiteral("Informe a % Comissão"), Icon::Error);
    recusaRepetida(chaveDe("TAB_COMISSAO_POR_VENDEDOR"), ds);
}

void antesGravarFaixaEscalonamento(TDmDezeridi& dm, DataSet& ds)
{
    // The start of a band is derived from the ends of the table's bands
    // when the band form closes; until then it is kept at 0.
    poe(ds, "VL_FAIXA_VALOR", QVariant::fromValue(platform::Decimal(0)));
    if (ds.state() == DataSetState::Insert)
        poe(ds, "ID_COMISSAO_ESCALONAMENTO",
            dm.IBQ_TAB_COMISSAO_ESCALONAMENTO.fieldByName(QStringLiteral("ID_COMISSAO_ESCALONAMENTO")).value());
    if (zero(ds, "VL_FAIXA_VALOR_FINAL"))
        refuse(QStringLiteral("Informe o valor final da faixa"), Icon::Error);
    // Two bands with one end would overlap once the table is re-chained.
    if (platform::db::Transaction* tr = ds.transaction())
        RecusaFaixaRepetida(*tr, inteiro(ds, "ID_COMISSAO_ESCALONAMENTO"), inteiro(ds, "ID_COMISSAO_ESCALONAMENTO_FAIX"),
                            ds.fieldByName(QStringLiteral("VL_FAIXA_VALOR_FINAL")).asDecimal());
}

}  // namespace

void InstalaRegrasComissao(TDmDezeridi& dm)
{
    dm.IBQ_AcertoComissao.AfterInsert = [&dm](DataSet& ds) { depoisInserirAcerto(dm, ds); };
    dm.IBQ_AcertoComissao.BeforePost = antesGravarAcerto;
    dm.IBQ_AcertoComissao.BeforeDelete = antesExcluirAcerto;
    dm.IBQ_Comissao_Cond_Pagto.BeforePost = antesGravarCondPagto;
    dm.IBQ_TAB_COMISSAO_POR_VENDEDOR.BeforePost = antesGravarPorVendedor;
    dm.IBQ_TAB_COMISSAO_ESCALONAMENTO_FAIX.BeforePost = [&dm](DataSet& ds) { antesGravarFaixaEscalonamento(dm, ds); };
    dm.IBQ_Comissao_Vendedor.BeforePost = [](DataSet& ds) { recusaRepetida(chaveDe("TAB_COMISSAO_VENDEDOR"), ds); };
    dm.IBQ_ComissaoTabela.BeforePost = [](DataSet& ds) {
        maiusculaFaixa(ds);
        recusaRepetida(chaveDe("TAB_COMISSAO_VENDEDOR_FAIXA"), ds);
    };
    dm.IBQ_TabelaFaixaPreco.BeforePost = [](DataSet& ds) {
        maiusculaFaixa(ds);
        recusaRepetida(chaveDe("TAB_FAIXA_PRECO"), ds);
    };
}

void InstalaRegrasReducaoComissao(TdmProdutos& dm)
{
    dm.IBQ_ReducaoComissao.BeforePost = [](DataSet& ds) { recusaRepetida(chaveDe("TAB_COMISSAO_REDUCAO"), ds); };
}

void PreparaComissaoMargem(DataSet& ds)
{
    auto& c = shared::mainConnection();
    ds.setDatabase(&c.IBDezeridi);
    ds.setTransaction(&c.IBTransaction);
    ds.objectName = QStringLiteral("IBQ_TAB_COMISSAO");
    ds.setSql(QStringLiteral("select * from tab_comissao order by id_vendedor, po_margem"));
    data::declareTableFields(ds, QStringLiteral("TAB_COMISSAO"));
    ds.fieldDef(QStringLiteral("ID_VENDEDOR")).required = true;
    ds.fieldDef(QStringLiteral("ID_VENDEDOR")).displayLabel = NomeCategoriaPessoa(QStringLiteral("Vendedor"));
    ds.fieldDef(QStringLiteral("PO_MARGEM")).displayLabel = QStringLiteral("% Margem");
    ds.fieldDef(QStringLiteral("PO_COMISSAO")).displayLabel = QStringLiteral("% Comissão");
    ds.BeforePost = [](DataSet& d) { recusaRepetida(chaveDe("TAB_COMISSAO"), d); };
}

}  // namespace finance
