#pragma once

#include <QList>
#include <QString>

// The side records the people register keeps beside a person: the cities
// the person serves (cad_pessoa_cidade, through UnPessoasCidade) and the
// person's accounting codes per own company (cad_pessoa_contabil). Read
// and written on IBTransaction.

namespace people {

struct CidadeAtendida {
    int idCidade = 0;
    QString nmCidade;
    QString sgEstado;
};
// The cities the person serves, by name.
QList<CidadeAtendida> CidadesAtendidasPessoa(int idPessoa);

struct ContaContabilPessoa {
    int idPessoaContabil = 0;
    QString empresa;     // the own company's short name
    QString cliente;     // cd_conta_contabil_cliente
    QString fornecedor;  // cd_conta_contabil_fornecedor
};
// The person's accounting codes, by company and codes.
QList<ContaContabilPessoa> ContasContabeisDaPessoa(int idPessoa);

// Deletes one accounting code of the person and commits; nothing
// when either key is 0 or the code is another person's. True when a row went.
bool ExcluiContaContabilPessoa(int idPessoa, int idPessoaContabil);

}  // namespace people
