#include "fiscal/UnRegrasICMS.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"

#include "fiscal/UnValidacoesNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QDate>

using platform::ui::refuse;

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace fiscal {

QVariant TelaRegrasGrupoICMS::grupoICMS(const DataSet& ds) { return ds.fieldValue(QStringLiteral("ID_GRUPO_ICMS")); }
QString TelaRegrasGrupoICMS::uso(const DataSet& ds) { return ds.fieldByName(QStringLiteral("CT_CONSUMIDOR_REVENDEDOR")).asString(); }

namespace {

ServicosRegrasICMS g_servicos;
TelaRegrasGrupoICMS* g_telaRegrasGrupoICMS = nullptr;
std::function<bool()> g_cadastroEstadoAtivo;

TelaRegrasGrupoICMS& telaRegrasGrupoICMS()
{
    static TelaRegrasGrupoICMS semTela;
    return g_telaRegrasGrupoICMS ? *g_telaRegrasGrupoICMS : semTela;
}

// A value to bind: an empty field binds as null.
QVariant valorParametro(const DataSet& ds, const char* campo)
{
    const auto& f = ds.fieldByName(QString::fromLatin1(campo));
    return f.isNull() ? QVariant() : f.value();
}

void validade(const DataSet& ds)
{
    if (nulo(ds, "DT_VALIDADE_INICIAL") || nulo(ds, "DT_VALIDADE_FINAL"))
        return;
    if (ds.fieldByName(QStringLiteral("DT_VALIDADE_INICIAL")).asDate() > ds.fieldByName(QStringLiteral("DT_VALIDADE_FINAL")).asDate())
        refuse(QStringLiteral("A data Final da Validade não pode ser menor que a data Inicial."), Icon::Warning);
}

// A state list closed by ";", every state registered; the service warns.
void listaEstados(DataSet& ds, const char* campo)
{
    QString lista = txt(ds, campo);
    if (lista.isEmpty())
        return;
    if (!lista.endsWith(QLatin1Char(';'))) {
        lista += QLatin1Char(';');
        poe(ds, campo, lista);
    }
    if (!g_servicos.ValidaListaEstados || !g_servicos.ValidaListaEstados(lista))
        throw platform::SilentAbort{};
}

// An operation-type list framed by ";", every code registered; the service
// warns.
void listaNaturezas(DataSet& ds)
{
    QString lista = txt(ds, "CD_NAT_OPERACAO");
    if (lista.isEmpty())
        return;
    if (!lista.endsWith(QLatin1Char(';')))
        lista += QLatin1Char(';');
    if (!lista.startsWith(QLatin1Char(';')))
        lista.prepend(QLatin1Char(';'));
    poe(ds, "CD_NAT_OPERACAO", lista);
    if (!g_servicos.FValidarNatOperacoes || !g_servicos.FValidarNatOperacoes(lista))
        throw platform::SilentAbort{};
}

void semBrancos(DataSet& ds, const char* campo)
{
    if (!nulo(ds, campo))
        poe(ds, campo, txt(ds, campo).remove(QLatin1Char(' ')));
}

// --- ICMS group rule -----------------------------------------------------------

void duplicadaRegraGrupo(DataSet& ds)
{
    // Every criterion compared as stored, a missing one equal only to a
    // missing one: the same situation twice is refused whichever criteria
    // the two rules leave open. Empty lists and null lists are the same.
    QString sql = QStringLiteral(
        "select id_regra_grupo from tab_regra_grupo "
        "where id_grupo_icms is not distinct from cast(:grupo as integer) "
        "and coalesce(cd_sg_estado, '') = cast(:estados as varchar(250)) "
        "and coalesce(cd_nat_operacao, '') = cast(:naturezas as varchar(250)) "
        "and ct_consumidor_revendedor is not distinct from cast(:uso as char(1)) "
        "and ct_contribuinte_icms is not distinct from cast(:contribuinte as char(1)) "
        "and id_regime_tribut_dest is not distinct from cast(:regimeDest as integer) "
        "and id_regime_tribut_emit is not distinct from cast(:regimeEmit as integer) "
        "and coalesce(cd_origem_merc, '') = cast(:origens as varchar(250)) "
        "and coalesce(cd_sg_estado_origem, '') = cast(:estadosOrigem as varchar(250))");
    if (ds.state() == DataSetState::Edit)
        sql += QStringLiteral(" and id_regra_grupo <> :id");
    const QVariant grupo = telaRegrasGrupoICMS().grupoICMS(ds);
    const QString uso = telaRegrasGrupoICMS().uso(ds);
    platform::db::Params p;
    p.emplace_back(QStringLiteral("grupo"), grupo.isNull() || !grupo.isValid() ? QVariant() : grupo);
    p.emplace_back(QStringLiteral("estados"), txt(ds, "CD_SG_ESTADO"));
    p.emplace_back(QStringLiteral("naturezas"), txt(ds, "CD_NAT_OPERACAO"));
    p.emplace_back(QStringLiteral("uso"), uso.isEmpty() ? QVariant() : QVariant(uso));
    p.emplace_back(QStringLiteral("contribuinte"), valorParametro(ds, "CT_CONTRIBUINTE_ICMS"));
    p.emplace_back(QStringLiteral("regimeDest"), valorParametro(ds, "ID_REGIME_TRIBUT_DEST"));
    p.emplace_back(QStringLiteral("regimeEmit"), valorParametro(ds, "ID_REGIME_TRIBUT_EMIT"));
    p.emplace_back(QStringLiteral("origens"), txt(ds, "CD_ORIGEM_MERC"));
    p.emplace_back(QStringLiteral("estadosOrigem"), txt(ds, "CD_SG_ESTADO_ORIGEM"));
    if (ds.state() == DataSetState::Edit)
        p.emplace_back(QStringLiteral("id"), ds.fieldByName(QStringLiteral("ID_REGRA_GRUPO")).asInteger());
    const bool existe = platform::db::exists(shared::mainConnection().IBTransaction, sql, p);
    if (existe)
        refuse(QStringLiteral("Já existe uma regra para esta situação"), Icon::None);
}

void antesGravarRegraGrupo(TDmDezeridi& dm, DataSet& ds)
{
    validade(ds);
    for (const char* c : {"CD_SG_ESTADO", "CD_NAT_OPERACAO"})
        if (!nulo(ds, c))
            poe(ds, c, txt(ds, c).trimmed());
    listaEstados(ds, "CD_SG_ESTADO");
    listaEstados(ds, "CD_SG_ESTADO_ORIGEM");
    listaNaturezas(ds);
    semBrancos(ds, "CD_SG_ESTADO");
    semBrancos(ds, "CD_NAT_OPERACAO");
    duplicadaRegraGrupo(ds);
    if (txt(ds, "ST_FIXAR_PRIORIDADE") != QLatin1String("S"))
        poe(ds, "NO_PRIORIDADE", PrioridadeRegraGrupo(ds));
}

// --- IBS/CBS rule ----------------------------------------------------------------

void antesGravarRegraIBSCBS(DataSet& ds)
{
    validade(ds);
    if (!nulo(ds, "CD_NAT_OPERACAO"))
        poe(ds, "CD_NAT_OPERACAO", txt(ds, "CD_NAT_OPERACAO").trimmed());
    listaNaturezas(ds);
    semBrancos(ds, "CD_NAT_OPERACAO");
    if (txt(ds, "ST_FIXAR_PRIORIDADE") != QLatin1String("S"))
        poe(ds, "NO_PRIORIDADE", PrioridadeRegraIBSCBS(ds));
}

// --- ICMS rule body ----------------------------------------------------------------

void antesGravarRegraICMS(DataSet& ds)
{
    const QString csosn = txt(ds, "CD_CSOSN");
    if (!csosn.isEmpty())
        ValidarCSOSN(csosn);
    if (ValidarCodigoBeneficio(txt(ds, "CD_BENEF")))
        refuse(QStringLiteral("Código de Benefício Fiscal inválido. Vide observações deste campo na aba 3."), Icon::Warning);
    const QString cst = txt(ds, "CD_CST_IPI").trimmed();
    if (cst.isEmpty())
        return;
    int enquadramento = 0;
    const QString texto = txt(ds, "CD_ENQUADRAMENTO_IPI");
    if (!texto.isEmpty()) {
        bool ok = false;
        enquadramento = texto.trimmed().toInt(&ok);
        if (!ok)
            refuse(QStringLiteral("O Código de Enquadramento Legal do IPI informado não é válido."), Icon::Error);
    }
    const int codigo = cst.toInt();
    if (codigo == 2 || codigo == 52) {
        if (enquadramento < 301 || enquadramento > 399)
            refuse(QStringLiteral("Para IPI com CST 02 ou 52 o Código de Enquadramento deve estar na faixa de 301 a 399"), Icon::Error);
    } else if (codigo == 4 || codigo == 54) {
        if (enquadramento < 1 || enquadramento > 99)
            refuse(QStringLiteral("Para IPI com CST 04 ou 54 o Código de Enquadramento deve estar na faixa de 001 a 099"), Icon::Error);
    } else if (codigo == 5 || codigo == 55) {
        if (enquadramento < 101 || enquadramento > 199)
            refuse(QStringLiteral("Para IPI com CST 05 ou 55 o Código de Enquadramento deve estar na faixa de 101 a 199"), Icon::Error);
    } else if (enquadramento != 0 && enquadramento != 999) {
        // 999, "no particular framework", is what the NF-e writes for none.
        refuse(QStringLiteral("Para IPI com este CST o Código de Enquadramento não deve ser informado"), Icon::Error);
    }
}

}  // namespace

void setServicosRegrasICMS(ServicosRegrasICMS servicos) { g_servicos = std::move(servicos); }
void setTelaRegrasGrupoICMS(TelaRegrasGrupoICMS* t) { g_telaRegrasGrupoICMS = t; }
void setCadastroEstadoAtivo(std::function<bool()> ativo) { g_cadastroEstadoAtivo = std::move(ativo); }

int PrioridadeRegraGrupo(const DataSet& ds)
{
    int prioridade = 1024;
    if (!txt(ds, "CD_NAT_OPERACAO").isEmpty())
        prioridade -= 2;
    if (txt(ds, "CT_CONSUMIDOR_REVENDEDOR") != QLatin1String("T"))
        prioridade -= 4;
    if (!txt(ds, "CD_SG_ESTADO").isEmpty())
        prioridade -= 8;
    if (!nulo(ds, "ID_GRUPO_ICMS"))
        prioridade -= 16;
    if (txt(ds, "CT_CONTRIBUINTE_ICMS") != QLatin1String("T"))
        prioridade -= 32;
    if (!nulo(ds, "ID_REGIME_TRIBUT_DEST"))
        prioridade -= 64;
    if (!nulo(ds, "ID_REGIME_TRIBUT_EMIT"))
        prioridade -= 128;
    if (!txt(ds, "CD_ORIGEM_MERC").isEmpty())
        prioridade -= 256;
    if (!txt(ds, "CD_SG_ESTADO_ORIGEM").isEmpty())
        prioridade -= 512;
    return prioridade;
}

int PrioridadeRegraIBSCBS(const DataSet& ds)
{
    int prioridade = 16;
    if (!txt(ds, "CD_NAT_OPERACAO").isEmpty())
        prioridade -= 2;
    if (!nulo(ds, "ID_GRUPO_IBS_CBS"))
        prioridade -= 4;
    if (!nulo(ds, "ID_REGIME_TRIB_EMIT"))
        prioridade -= 8;
    return prioridade;
}

void InstalaRegrasICMS(TDmDezeridi& dm)
{
    TDmDezeridi* m = &dm;
    dm.IBQ_Grupo_ICMS.BeforePost = [](DataSet& ds) {
        if (ds.state() == DataSetState::Edit
            && ds.oldValue(QStringLiteral("DS_GRUPO_ICMS")).toString() != txt(ds, "DS_GRUPO_ICMS"))
            poe(ds, "ST_SITUACAO_APP", QStringLiteral("3"));
    };
    dm.IBQ_Grupo_ICMS.BeforeDelete = [](DataSet& ds) {
        const QString situacao = txt(ds, "ST_SITUACAO_APP");
        if (!situacao.isEmpty() && situacao != QLatin1String("4"))
            refuse(QStringLiteral("Antes de excluir este registro faça a exclusão no APP"), Icon::Error);
    };
    dm.IBQ_Regra_ICMS.AfterInsert = [](DataSet& ds) {
        for (const char* c : {"ST_CARGA_MEDIA", "ST_BASE_REAL_ICMS_ST", "ST_BASE_REAL_DIFAL", "ST_USAR_ALIQ_EFET_ICMS_DIFAL",
                              "ST_EXISTE_CONVENIO_PROTOCOLO"})
            poe(ds, c, QStringLiteral("N"));
        poe(ds, "PO_ICMS_UF_DEST", QVariant::fromValue(platform::Decimal(0)));
        poe(ds, "PO_ICMS_INTER", QVariant::fromValue(platform::Decimal(0)));
    };
    dm.IBQ_Regra_ICMS.BeforePost = antesGravarRegraICMS;
    dm.IBQ_Regra_Grupo.AfterInsert = [](DataSet& ds) {
        poe(ds, "CT_CONSUMIDOR_REVENDEDOR", QStringLiteral("T"));
        poe(ds, "CT_CONTRIBUINTE_ICMS", QStringLiteral("T"));
        poe(ds, "ST_FIXAR_PRIORIDADE", QStringLiteral("N"));
    };
    dm.IBQ_Regra_Grupo.BeforePost = [m](DataSet& ds) { antesGravarRegraGrupo(*m, ds); };
    dm.IBQ_GrupoProdutoIBS_CBS.AfterInsert = [](DataSet& ds) {
        poe(ds, "ID_REGIME_TRIB_EMIT", -160);
        poe(ds, "ST_FIXAR_PRIORIDADE", QStringLiteral("N"));
        poe(ds, "DT_VALIDADE_INICIAL", shared::hoje());
    };
    dm.IBQ_GrupoProdutoIBS_CBS.BeforePost = antesGravarRegraIBSCBS;
    // Reserved rows carry a negative abbreviation; an ordinary state is
    // never read as a number, so it always saves.
    dm.IBQ_Estado.BeforePost = [](DataSet& ds) {
        if (g_cadastroEstadoAtivo && g_cadastroEstadoAtivo())
            return;
        bool numero = false;
        const int sigla = txt(ds, "SG_ESTADO").trimmed().toInt(&numero);
        if (numero && sigla < 0)
            refuse(QStringLiteral("Este Registro é reservado pelo sistema.\r     Alteração não permitida"), Icon::Error);
    };
}

}  // namespace fiscal
