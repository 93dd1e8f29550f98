#pragma once

#include "platform/db/Query.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// The statements of the record-search dialogs (financial motives, operation
// types, services, cost centres, persons): a fixed head and one condition per
// filled filter. Whatever the user typed reaches the engine as a parameter;
// only keys (integers) and fixed texts become statement text.

namespace shell {

struct PesquisaSql {
    QString text;
    std::vector<std::pair<QString, QVariant>> params;

    // Adds a parameter and returns its marker (":p1", ":p2", ...).
    QString bind(const QVariant& value);
    // " like <marker> escape '\'" for a text typed into a search box, its
    // "%", "_" and "\" found literally: from the column's start or anywhere.
    QString likeComecaCom(const QString& texto);
    QString likeContem(const QString& texto);

    bool operator==(const PesquisaSql&) const = default;
};

// Opens the statement on the query with its parameters and fetches every
// row. With a transaction given the query is bound to it (the general
// transaction for the searches that run as AbreConsulta does).
void AbrePesquisa(platform::db::Query& query, const PesquisaSql& sql,
                  platform::db::Transaction* transaction = nullptr);

// Financial motives.
enum class TipoMovimentoMotivo { Pagamento, Recebimento, Todos };
struct FiltroMotivo {
    QString palavraChave;
    TipoMovimentoMotivo tipo = TipoMovimentoMotivo::Todos;
    int idGrupoMotivo = 0;   // 0: any
    int idGrContabil = 0;    // 0: any
};
PesquisaSql SqlPesquisaMotivo(const FiltroMotivo& filtro);

// Operation types.
enum class GrupoCfop { Todos, SemCfop, Digito };
enum class OrdemNatureza { CodigoInterno, DescricaoInterna, ClasseOperacao };
// The boxes of "Tipos de Operação" in their order, and the flag each one tests.
enum TipoOperacao {
    Compra, Devolucao, Retorno, Venda, Perda, Remessa, Bonificacao, Doacao,
    ServicoRequisitado, ServicoPrestado, Transporte, VendaAtacado, QtdeTiposOperacao
};
const char* flagTipoOperacao(int tipo);
struct FiltroNatureza {
    QString codigoInterno;
    QString cfop;
    GrupoCfop grupoCfop = GrupoCfop::Todos;
    QChar digitoCfop;           // the group's leading digit, with GrupoCfop::Digito
    QString descricaoInterna;
    int idModeloDocFiscal = 0;
    int idTpDocIss = 0;
    int idTpMovEstoque = 0;
    int idClasseOperacao = 0;
    bool tipos[QtdeTiposOperacao] = {};
    bool incluirInativas = false;
    OrdemNatureza ordem = OrdemNatureza::CodigoInterno;
};
PesquisaSql SqlPesquisaNatureza(const FiltroNatureza& filtro);

// Services.
struct FiltroServico {
    QString partesNome;
    QString codigoInterno;
    QString inicioNome;
    QString inicioCodigo;
    QString codigoIssqn;
    QString codigoComplementar;
    QString codigoNbs;
    int idGrupoServico = 0;
    int idCentroCusto = 0;
};
PesquisaSql SqlPesquisaServico(const FiltroServico& filtro);

// Cost centres.
struct FiltroCentroCusto {
    QString codigo;
    int idGrupoCusto = 0;
    QString parteNome;
};
PesquisaSql SqlPesquisaCentroCusto(const FiltroCentroCusto& filtro);
// The cost centre of an exact code.
PesquisaSql SqlCentroCustoPorCodigo(const QString& codigo);

// Persons. The categories in the order of their boxes; Motorista is the
// driver (CT_OUTROS).
enum CategoriaPessoa {
    Cliente, Fornecedor, Fabricante, Transportadora, Empresa, Funcionario, Representante, Motorista, QtdeCategoriasPessoa
};
struct FiltroPessoa {
    QString nomeCompleto;
    QString nomePesquisa;
    QString cnpjCpf;
    bool categorias[QtdeCategoriasPessoa] = {};
};
// "Mostrar Todos" ignores the three texts and keeps the categories.
PesquisaSql SqlPesquisaPessoa(const FiltroPessoa& filtro, bool mostrarTodos = false);

// The lists the search dialogs offer to filter by: key, then description,
// ordered by description.
enum class ListaPesquisa {
    GruposMotivo,
    GruposContabeis,
    GruposCusto,
    GruposServico,
    CentrosCusto,
    ModelosDocFiscal,
    TiposDocIss,
    TiposMovEstoque,
    ClassesOperacao,
};
QString SqlListaPesquisa(ListaPesquisa lista);

}  // namespace shell

// A statement with its values travels as a property: the advanced searches
// hand theirs to the main window, which runs it.
Q_DECLARE_METATYPE(shell::PesquisaSql)
