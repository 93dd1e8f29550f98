#pragma once

#include "shell/UnPesquisaDialogos.h"

#include <QString>
#include <QStringList>

#include <vector>

// The statement of the advanced person search of the main window: a list of
// persons, or of persons with their addresses. Whatever the user typed or
// chose reaches the engine as a parameter (a "%" or "_" typed matches
// itself); the category columns come from a fixed list.
namespace people {

// The boxes of "Categorias da Pessoa" and "Segmentos de Atuação", in the
// order their conditions are written.
enum CategoriaPesquisa {
    PesqCliente, PesqFornecedor, PesqTransportadora, PesqMotorista, PesqEmpresa, PesqVendedor, PesqFabricante,
    PesqFuncionario, PesqSegmento1, PesqSegmento2, PesqSegmento3, PesqSegmento4, PesqSegmento5, PesqSegmento6,
    PesqSegmento7, PesqSegmento8, PesqNumCategorias
};
// The column of each box and the key of its configured name.
QString ColunaCategoriaPesquisa(int categoria);
QString ChaveNomeCategoriaPesquisa(int categoria);

struct CriteriosPesquisaPessoa {
    QString nome, endereco, numero, cep, bairro, fone, email;
    int cidade = 0, representante = 0, grupoFinanceiro = 0;
    QString estado;
    bool mostrarEnderecos = false;
    bool apenasCategorias = false;
    bool categorias[PesqNumCategorias] = {};
};

struct PesquisaPessoas {
    shell::PesquisaSql sql;
    bool endereco = false;  // the address list: the main window shows it in its address grid
};

// The statement; restricao is the condition of a user restricted to his
// clients (empty: none). An address field filled asks for the address list.
PesquisaPessoas MontaPesquisaAvancadaPessoas(const CriteriosPesquisaPessoa& c, const QString& restricao);
// The same for the user: his client restriction read from his register.
PesquisaPessoas MontaPesquisaAvancadaPessoasUsuario(const CriteriosPesquisaPessoa& c, int idUsuario);

// The choices of the dialog's lists: id (an abbreviation for the states)
// and the text shown.
struct OpcaoPesquisaPessoa {
    QString id, nome;
};
enum class ListaPesquisaPessoa { Cidades, Estados, Representantes, GruposFinanceiros };
std::vector<OpcaoPesquisaPessoa> OpcoesPesquisaPessoa(ListaPesquisaPessoa lista);

}  // namespace people
