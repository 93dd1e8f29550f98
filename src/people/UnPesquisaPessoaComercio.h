#pragma once

#include "people/UnCadastroRapidoPessoa.h"
#include "platform/db/Sql.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// The person search through which the commercial operation and the other
// screens pick one person (TfrmPesquisaPessoaComercio): the presets of each
// search-type code, the statements of the search and of "Confirmar" by
// code, and the two inclusions of a person from the dialog. Everything the
// user typed reaches SQL as a parameter.

namespace people {

// The six category boxes of the search page.
struct CategoriasPesquisaPessoa {
    bool cliente = false;         // CT_CLIENTE
    bool fornecedor = false;      // CT_FORNECEDOR
    bool transportadora = false;  // CT_TRANSPORT
    bool motorista = false;       // CT_OUTROS
    bool nossaEmpresa = false;    // CT_EMPRESA
    bool vendedor = false;        // CT_REPRESENT
    bool alguma() const { return cliente || fornecedor || transportadora || motorista || nossaEmpresa || vendedor; }
};

// What a search-type code presets: the legend, whether "Apenas Pessoas das
// Categorias Abaixo" is checked, the boxes checked, and whether the
// logged-in user's client restriction applies (the client roles).
struct TipoPesquisaPessoa {
    QString legenda;
    bool apenasCategorias = false;
    CategoriasPesquisaPessoa marcadas;
    bool restricaoCliente = false;
};
TipoPesquisaPessoa TipoPesquisaPessoaComercio(const QString& codigo);

// The condition on the search's person (alias pe) of a user restricted to
// his clients ("C", "R", "CF" only); empty when the code is another or the
// user is not restricted.
QString RestricaoClientePesquisaPessoa(const QString& tipoPesquisa, int idUsuario);

// A statement with its named parameters.
struct ConsultaPessoa {
    QString sql;
    platform::db::Params parametros;
    // Sets the statement and binds its parameters on the query (a screen's
    // dataset).
    void aplica(platform::db::Query& query) const;
};

struct FiltroPesquisaPessoa {
    QString parteNome;     // "Parte do Nome"
    QString inicioNome;    // "Início do Nome"
    QString cnpjCpf;       // "CNPJ / CPF"
    QString codigo;        // "Código"
    QString inicioCodigo;  // "Início do Código"
    int idCidade = 0;      // 0: any city
    QString sgEstado;      // empty: any state
    bool apenasCategorias = false;
    CategoriasPesquisaPessoa categorias;
    bool incluirInativas = false;
    bool pesquisaExata = false;  // tab_parametro.ST_PESQUISA_EXATA_PESSOA = 'S'
    QString restricao;           // RestricaoClientePesquisaPessoa
};

// "Pesquisar": id_pessoa, cd_pessoa, nm_pesquisa, no_cnpj_cpf by search name.
// City and state go through the billing address.
ConsultaPessoa MontaPesquisaPessoaComercio(const FiltroPesquisaPessoa& filtro);

// The persons of exactly this code within the categories (when restricted
// to them) and the restriction.
ConsultaPessoa MontaPesquisaCodigoPessoa(const QString& codigo, bool apenasCategorias,
                                         const CategoriasPesquisaPessoa& categorias, const QString& restricao);

// "Confirmar" by code: opens the list on the query (its connection's
// default transaction) with the code's person and returns its id. Without
// one, says "Esta pessoa não pertence às categorias informadas." when the
// code exists (within the restriction) or "Código não Encontrado.", and
// returns 0.
int ConfirmaPessoaPorCodigo(platform::db::Query& lista, const QString& codigo, bool apenasCategorias,
                            const CategoriasPesquisaPessoa& categorias, const QString& restricao);

// Where a refused inclusion puts the focus.
enum class CampoInclusao { Nenhum, Documento, Nome, Categorias };

// The checks of "Capturar os Dados e Incluir a Pessoa" in their order. The
// CNPJ is written back reduced to digits and capital letters, then as the
// document check accepted it. Each refusal shows its message (the document
// check its own) and names the field.
CampoInclusao ValidaInclusaoRapidaPJ(QString& cnpj, const CategoriasRapidas& categorias);

// The checks of "Incluir a Pessoa": name, categories, then the number when
// one was typed (14 characters for a legal person, 11 for a natural one,
// reduced and checked as CNPJ or CPF; written back as accepted).
CampoInclusao ValidaInclusaoPessoa(const QString& nome, QString& documento, bool juridica,
                                   const CategoriasRapidas& categorias);

struct NovaPessoaComercio {
    bool rapida = false;         // page 2: a legal person from its CNPJ
    QString textoClipboard;      // page 2: the provisional name when not blank
    QString nome;                // page 3
    QString nomePesquisa;        // page 3
    QString documento;           // the checked CNPJ / CPF (page 3: may be empty)
    bool juridica = false;       // page 3
    CategoriasRapidas categorias;
};

// Inserts the person under a key of the person generator and its next code,
// on the general transaction, committed; returns the key.
int GravaNovaPessoaComercio(const NovaPessoaComercio& pessoa);

// The whole inclusion after its checks: the insert, the "Ver no mapa"
// setting, for page 2 the company-registry capture under the progress
// window (a failure only tells, the person stays), then the map of the
// billing address when asked. Returns the new person's key.
int IncluiPessoaComercio(const NovaPessoaComercio& pessoa, bool verMapa, int idUsuario);

// The person's billing address (st_fatura = 'S'); 0 when none.
int EnderecoFaturaPessoa(int idPessoa);

}  // namespace people
