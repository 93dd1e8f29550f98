#pragma once

#include "platform/db/Connection.h"

#include <QList>
#include <optional>
#include <QString>
#include <QVariant>

// The people area's small tables: the choices its screens list (states,
// countries, cities, our companies, suppliers, the EDI payment lists) and
// the statements of the registers of countries, states, cities, sales
// regions, situations, financial groups and accounting codes.

namespace people {

// One choice of a list: the key a combo keeps, the text it shows.
struct ItemLista {
    QVariant chave;
    QString texto;
};
using ItensLista = QList<ItemLista>;

// The choices a statement gives: key in its first column, text in the
// second (for the registers of other areas built on the people registers'
// shape, which give their own statements).
ItensLista ItensDaConsulta(platform::db::Transaction& tr, const QString& sql);

// States by name: sg_estado, nm_estado.
ItensLista ListaEstados(platform::db::Transaction& tr);
// States by name, shown as "name - abbreviation".
ItensLista ListaEstadosComSigla(platform::db::Transaction& tr);
// Kinds of state (fix_st_estado) by description.
ItensLista ListaTiposEstado(platform::db::Transaction& tr);
// Countries by name.
ItensLista ListaPaises(platform::db::Transaction& tr);
// Cities by name, shown as "name - state"; cut to `largura` characters
// when it is above 0.
ItensLista ListaCidadesUF(platform::db::Transaction& tr, int largura = 0);
// Our companies (CT_EMPRESA) by short name.
ItensLista ListaNossasEmpresas(platform::db::Transaction& tr);
// Suppliers (CT_FORNECEDOR) by short name.
ItensLista ListaFornecedores(platform::db::Transaction& tr);
// EDI payment types, and the entry forms a type allows (FiltroFormaPagtoEDI).
ItensLista ListaTiposPagtoEDI(platform::db::Transaction& tr);
ItensLista ListaFormasPagtoEDI(platform::db::Transaction& tr, int idEdiTpPagto);

// Name and state of a city; both empty when there is no such city.
struct CidadeUF {
    QString nome;
    QString estado;
};
CidadeUF NomeCidadeUF(platform::db::Transaction& tr, int idCidade);

// The statements of the registers' own datasets.
QString SqlCadastroPaises();
QString SqlCadastroCidades();
QString SqlCadastroRegioesVenda();
QString SqlCadastroSituacoesPessoa();
QString SqlCadastroGruposEmpresa();
// Accounting codes with the company's short name (LKNOSSAEMPRESA); only the
// person's when `idPessoa` is given.
QString SqlContasContabeisPessoa(std::optional<int> idPessoa = std::nullopt);
// The person a register's condition names (" and ID_PESSOA = 12"); 0 when it
// names none.
int PessoaDaCondicao(const QString& condicao);
// The condition restricting the accounting codes to the person's.
QString CondicaoContasContabeisPessoa(int idPessoa);

}  // namespace people
