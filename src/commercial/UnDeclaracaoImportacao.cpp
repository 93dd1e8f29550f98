#include "commercial/UnDeclaracaoImportacao.h"

#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

QVariant dataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
QVariant inteiroOuNulo(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
std::optional<int> inteiroLido(const platform::db::Field& f)
{
    return f.isNull() ? std::nullopt : std::optional<int>(f.asInteger());
}

}  // namespace

DeclaracaoImportacao LeDeclaracaoImportacao(Transaction& tr, int idNfComercio)
{
    DeclaracaoImportacao d;
    Rows r = platform::db::firstRow(
        tr,
        QStringLiteral("select mc.DS_DI, mc.DT_DI, mc.NM_LOCAL_DESEMBARACO, mc.SG_ESTADO_DESEMBARACO, mc.DT_DESEMBARACO,"
                       " mc.ID_ST_NF, mc.TP_DI, mc.VL_PIS_IMP, mc.VL_COFINS_IMP, mc.NO_ACDRAW, mc.ID_VIA_TRANSP_IMP,"
                       " mc.VL_AFRMM_IMP, mc.ID_INTERMEDIO_IMP, mc.NO_CNPJ_IMP, mc.SG_UF_TERCEIRO_IMP,"
                       " mc.VL_DESPESAS_NACIONALIZACAO from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    if (r.eof())
        return d;
    d.situacao = r["ID_ST_NF"].asInteger();
    d.numero = r["DS_DI"].asString().trimmed();
    d.dataDI = r["DT_DI"].isNull() ? QDate() : r["DT_DI"].asDate();
    QString local = r["NM_LOCAL_DESEMBARACO"].asString();
    local.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (local.endsWith(QLatin1Char('\n')))
        local.chop(1);
    d.localDesembaraco = local;
    d.estadoDesembaraco = r["SG_ESTADO_DESEMBARACO"].asString().trimmed();
    d.dataDesembaraco = r["DT_DESEMBARACO"].isNull() ? QDate() : r["DT_DESEMBARACO"].asDate();
    d.tipo = inteiroLido(r["TP_DI"]);
    d.pisImportacao = r["VL_PIS_IMP"].asDecimal();
    d.cofinsImportacao = r["VL_COFINS_IMP"].asDecimal();
    d.atoDrawback = r["NO_ACDRAW"].asString().trimmed();
    d.viaTransporte = inteiroLido(r["ID_VIA_TRANSP_IMP"]);
    d.afrmm = r["VL_AFRMM_IMP"].asDecimal();
    d.formaImportacao = inteiroLido(r["ID_INTERMEDIO_IMP"]);
    d.cnpjAdquirente = r["NO_CNPJ_IMP"].asString().trimmed();
    d.estadoAdquirente = r["SG_UF_TERCEIRO_IMP"].asString().trimmed();
    d.despesasNacionalizacao = r["VL_DESPESAS_NACIONALIZACAO"].asDecimal();
    return d;
}

bool DeclaracaoImportacaoCompleta(const DeclaracaoImportacao& d)
{
    return !d.numero.trimmed().isEmpty() && d.dataDI.isValid() && !d.localDesembaraco.trimmed().isEmpty()
           && !d.estadoDesembaraco.isEmpty() && d.dataDesembaraco.isValid() && d.tipo.has_value()
           && d.viaTransporte.has_value() && d.formaImportacao.has_value();
}

QString AvisoCamposObrigatoriosDI()
{
    return QStringLiteral("Para emissão de NF-e de importação, todos os campos marcados com asterisco vermelho deverão"
                          " estar preenchidos.");
}

QString LocalDesembaracoGravado(const QString& linhas)
{
    if (linhas.trimmed().isEmpty())
        return QString();
    QString gravado;
    for (const QString& linha : linhas.split(QLatin1Char('\n')))
        gravado += linha + QLatin1Char('\n');
    return gravado;
}

void GravaDeclaracaoImportacao(int idNfComercio, const DeclaracaoImportacao& d)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    auto duasCasas = [](Decimal v) { return platform::db::dec(Arredonda(v, 2)); };
    platform::db::exec(
        tr,
        QStringLiteral("update mov_nf_comercio set VL_AFRMM_IMP = :afrmm, VL_PIS_IMP = :pis, VL_COFINS_IMP = :cofins,"
                       " VL_DESPESAS_NACIONALIZACAO = :despesas, DS_DI = :numero, DT_DI = :data,"
                       " NM_LOCAL_DESEMBARACO = :local, DT_DESEMBARACO = :desembaraco, SG_ESTADO_DESEMBARACO = :estado,"
                       " TP_DI = :tipo, NO_ACDRAW = :ato, NO_CNPJ_IMP = :cnpj, ID_VIA_TRANSP_IMP = :via,"
                       " ID_INTERMEDIO_IMP = :forma, SG_UF_TERCEIRO_IMP = :uf where id_nf_comercio = :id"),
        {{QStringLiteral("afrmm"), duasCasas(d.afrmm)},
         {QStringLiteral("pis"), duasCasas(d.pisImportacao)},
         {QStringLiteral("cofins"), duasCasas(d.cofinsImportacao)},
         {QStringLiteral("despesas"), duasCasas(d.despesasNacionalizacao)},
         {QStringLiteral("numero"), textoOuNulo(d.numero.trimmed().isEmpty() ? QString() : d.numero)},
         {QStringLiteral("data"), dataOuNulo(d.dataDI)},
         {QStringLiteral("local"), textoOuNulo(LocalDesembaracoGravado(d.localDesembaraco))},
         {QStringLiteral("desembaraco"), dataOuNulo(d.dataDesembaraco)},
         {QStringLiteral("estado"), textoOuNulo(d.estadoDesembaraco)},
         {QStringLiteral("tipo"), inteiroOuNulo(d.tipo)},
         {QStringLiteral("ato"), textoOuNulo(d.atoDrawback.trimmed())},
         {QStringLiteral("cnpj"), textoOuNulo(d.cnpjAdquirente.trimmed())},
         {QStringLiteral("via"), inteiroOuNulo(d.viaTransporte)},
         {QStringLiteral("forma"), inteiroOuNulo(d.formaImportacao)},
         {QStringLiteral("uf"), textoOuNulo(d.estadoAdquirente)},
         {QStringLiteral("id"), idNfComercio}});
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio set vl_out_despesas = Coalesce(vl_imposto_importacao, 0)"
                                      " + Coalesce(VL_PIS, 0) + Coalesce(VL_COFINS, 0)"
                                      " + Coalesce(VL_DESPESAS_NACIONALIZACAO, 0) + Coalesce(VL_AFRMM_IMP, 0)"
                                      " where id_nf_comercio = :id"),
                       {{QStringLiteral("id"), idNfComercio}});
    tr.commit();
}

bool CaracterValidoNumeroDI(QChar c)
{
    const QChar m = c.toUpper();
    return (m >= QLatin1Char('0') && m <= QLatin1Char('9')) || (m >= QLatin1Char('A') && m <= QLatin1Char('Z'));
}

OpcoesLista EstadosDeclaracaoImportacao(Transaction& tr)
{
    return LeOpcoes(tr, QStringLiteral("select sg_estado, nm_estado from tab_estado order by nm_estado"));
}

OpcoesLista ViasTransporteInternacional(Transaction& tr)
{
    return LeOpcoes(tr,
                    QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = :lista"
                                   " order by id_opcao_tabela desc"),
                    {{QStringLiteral("lista"), kListaViasTransporte}});
}

OpcoesLista FormasImportacao(Transaction& tr)
{
    return LeOpcoes(tr,
                    QStringLiteral("select id_opcao_tabela, ds_opcao_tabela from tab_opcao_tabela where id_tabela = :lista"
                                   " order by ds_opcao_tabela"),
                    {{QStringLiteral("lista"), kListaFormasImportacao}});
}

}  // namespace commercial
