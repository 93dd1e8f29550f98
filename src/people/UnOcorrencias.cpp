#include "people/UnOcorrencias.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::Params;

namespace people {

namespace {

void reabreOcorrencias(DataSet& ds, const QString& condicao, const Params& params)
{
    ds.close();
    ds.setSql(TDmDezeridi::SqlBaseOcorrencias() + condicao);
    platform::db::bind(ds, params);
    ds.open();
}

}  // namespace

void AbreListaOcorrencias(DataSet& ds, ListaOcorrencia lista, int chave, const QDate& hoje)
{
    switch (lista) {
    case ListaOcorrencia::MesmaPessoa:
        reabreOcorrencias(ds, QStringLiteral(" where mov_ocorrencia.id_pessoa = :chave order by mov_ocorrencia.dt_registro desc"),
                          {{"chave", chave}});
        return;
    case ListaOcorrencia::MesmoProduto:
        reabreOcorrencias(ds, QStringLiteral(" where mov_ocorrencia.id_produto = :chave order by mov_ocorrencia.dt_registro desc"),
                          {{"chave", chave}});
        return;
    case ListaOcorrencia::MesmoUsuario:
        reabreOcorrencias(ds, QStringLiteral(" where mov_ocorrencia.id_usuario = :chave order by mov_ocorrencia.dt_registro"),
                          {{"chave", chave}});
        return;
    case ListaOcorrencia::Hoje:
        reabreOcorrencias(ds, QStringLiteral(" where mov_ocorrencia.dt_registro = :hoje order by mov_ocorrencia.dt_registro"),
                          {{"hoje", hoje}});
        return;
    case ListaOcorrencia::Ultimos7Dias:
    case ListaOcorrencia::Ultimos30Dias: {
        const int dias = lista == ListaOcorrencia::Ultimos7Dias ? 7 : 30;
        reabreOcorrencias(ds,
                          QStringLiteral(" where (mov_ocorrencia.dt_registro between :inicio and :hoje)"
                                         " order by mov_ocorrencia.dt_registro"),
                          {{"inicio", hoje.addDays(-dias)}, {"hoje", hoje}});
        return;
    }
    case ListaOcorrencia::AvisosAlerta:
        reabreOcorrencias(ds, QStringLiteral(" where mov_ocorrencia.ct_alerta = 'S' order by mov_ocorrencia.dt_registro"), {});
        return;
    }
}

bool AbreAvisosAlerta(DataSet& ds, int idProduto, int idPessoa)
{
    if (idProduto > 0 && idPessoa > 0)
        reabreOcorrencias(ds,
                          QStringLiteral(" where ((mov_ocorrencia.id_produto = :produto) or (mov_ocorrencia.id_pessoa = :pessoa))"
                                         " and mov_ocorrencia.ct_alerta = 'S' order by mov_ocorrencia.dt_registro"),
                          {{"produto", idProduto}, {"pessoa", idPessoa}});
    else if (idProduto > 0)
        reabreOcorrencias(ds,
                          QStringLiteral(" where mov_ocorrencia.id_produto = :produto and mov_ocorrencia.ct_alerta = 'S'"
                                         " order by mov_ocorrencia.dt_registro"),
                          {{"produto", idProduto}});
    else if (idPessoa > 0)
        reabreOcorrencias(ds,
                          QStringLiteral(" where mov_ocorrencia.id_pessoa = :pessoa and mov_ocorrencia.ct_alerta = 'S'"
                                         " order by mov_ocorrencia.dt_registro"),
                          {{"pessoa", idPessoa}});
    else
        return false;
    return true;
}

int ContaAlertasPessoa(int idPessoa)
{
    return platform::db::scalarOr<int>(shared::mainConnection().IBT_Gen,
                                       QStringLiteral("select count(*) as total from mov_ocorrencia where id_pessoa = :pessoa "
                                                      "and ct_alerta = 'S'"),
                                       {{"pessoa", idPessoa}}, 0);
}

}  // namespace people
