#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The prints of the people register: address labels (one, or the
// correspondence addresses in bulk), envelopes, the record sheet, the
// persons list and the identification cards. Texts and places are worked
// out here; the layouts in forms/ only lay them on the page.
namespace printing::pessoas {

// ---- layout units -------------------------------------------------------

// A position of the label and envelope designs, given in screen pixels of
// the report at its zoom (zoom 60: 25.4 / 57.6 mm a unit; zoom 100:
// 25.4 / 96 mm), in tenths of a millimetre, as the report engine measures.
int UnidadesParaDecimos(int unidades, int zoom);

// ---- the single label and the envelopes ---------------------------------

// What the label and envelope dialogs print, as the user left the fields.
struct TextoEndereco {
    QString nome, contato, logradouro, numero, complemento, bairro, cidade, estado, cep;
};

// The five lines of a label or envelope: name; contact; street (", N° " +
// number when there is one); complement (" - " + district when there is a
// complement, else the district).
struct LinhasEndereco {
    QString nome, contato, logradouro, complemento;
};
LinhasEndereco MontaLinhasEndereco(const TextoEndereco& t);

// The single label's city line: CEP - city - state, both separators always.
QString CidadeEtiquetaPessoa(const TextoEndereco& t);

// Where the single label prints on the 2 x 10 sheet, in zoom-60 units:
// `saltar` labels already used, counted down the left column first.
struct PosicaoEtiquetaPessoa {
    int x = 14;          // name, street, complement and city
    int xContato = 33;   // the contact beside "A/C:"
    std::array<int, 5> topos{6, 17, 28, 38, 48};  // name, A/C, street, complement, city
};
PosicaoEtiquetaPessoa PosicaoEtiqueta(int saltar);

// The CEP field when left: exactly 8 characters become 5 + "-" + 3.
QString FormataCEPDigitado(const QString& texto);

// ---- correspondence labels in bulk --------------------------------------

enum class ModeloEtiqueta { Pimaco6281 = 0, Pimaco6180 = 1 };

// A model's sheet in tenths of a millimetre: columns, their width and gap,
// the margins, the paper.
struct FolhaEtiquetas {
    int colunas, largura, intervalo, margemEsquerda, margemSuperior, papelLargura, papelAltura;
    int larguraTexto;  // name and address, in tenths
    qreal fonteEndereco;
};
FolhaEtiquetas FolhaModelo(ModeloEtiqueta modelo);

// One correspondence address, as the bulk labels read it.
struct EnderecoCorrespondencia {
    QString pesquisa, logradouro, numero, cep, complementoBairro, cidadeEstado;
};

// Every address marked for correspondence of the people (or only of those
// selected), by search name; employees only for a user of the HR
// department. An address without its city row gives no label.
std::vector<EnderecoCorrespondencia> LeEnderecosCorrespondencia(platform::db::Transaction& tr, bool apenasSelecionadas,
                                                                bool veFuncionarios);

// The address memo of a bulk label on a sheet of `colunas` columns.
QString MemoEtiquetaCorrespondencia(const EnderecoCorrespondencia& e, int colunas);

// The number of people, or of the selected ones, that a user may see.
int ContaPessoas(platform::db::Transaction& tr, bool apenasSelecionadas, bool veFuncionarios);

// A count radio's caption: the text up to and including the character
// after the first ":", then the count as "###,##0" and " )".
QString LegendaQuantidade(const QString& legenda, int quantidade);

// ---- envelope margins -----------------------------------------------------

enum class ModeloEnvelope { Destinatario = 0, Remetente = 1, CartaoA4 = 2 };

struct MargensEnvelope {
    int superior = 0, esquerda = 0;
};
// The stored margins of a model; an empty column counts as 0.
MargensEnvelope LeMargensEnvelope(platform::db::Transaction& tr, ModeloEnvelope modelo);
// Stores a model's margins on every parameter row.
void GravaMargensEnvelope(platform::db::Transaction& tr, ModeloEnvelope modelo, MargensEnvelope m);
// A margin field's text as a whole number; throws platform::ConversionError
// for anything else.
int MargemDoTexto(const QString& texto);
// How far the margins move every element, in zoom-60 units:
// top x 1.15 and left x 1.13, rounded.
struct DeslocamentoEnvelope {
    int abaixo = 0, direita = 0;
};
DeslocamentoEnvelope DeslocamentoMargens(MargensEnvelope m);

// ---- record sheet ---------------------------------------------------------

struct FichaPessoa {
    int idPessoa = 0;
    QString pesquisa, nome, codigo, cnpjCpf, ieRg, webSite, suframa, mapa, conselho, produtor, nire;
    QDate cadastro;
    QString tipo;  // "F" or "J"
    QString ctCliente, ctFornecedor, ctFabrica, ctTransport, ctEmpresa, ctFuncionario, ctRepresent, ctCategoria;
    QString regiao, potencial, atividade, situacaoCredito, vendedor;
    platform::Decimal limiteCredito;
    bool temLimite = false;
    QString observacoes;
};
struct ContatoFicha {
    QString nome, departamento, fone, email;
    QDate nascimento;
    bool cobranca = false, comercial = false, controlador = false, administrador = false, procurador = false,
         controladora = false, controlada = false, coligada = false, fonePrincipal = false, fone2 = false,
         emailPrincipal = false;
};
struct EnderecoFicha {
    QString logradouro, numero, complemento, bairro, cidade, estado, cep;
    bool fatura = false, entrega = false, cobranca = false, correspondencia = false;
};

FichaPessoa LeFichaPessoa(platform::db::Transaction& tr, int idPessoa);
std::vector<ContatoFicha> LeContatosFicha(platform::db::Transaction& tr, int idPessoa);
std::vector<EnderecoFicha> LeEnderecosFicha(platform::db::Transaction& tr, int idPessoa);

// "Clente", then ", Fornecedor" ... as the sheet writes its categories.
QString CategoriasFicha(const FichaPessoa& f);
// The stored CNPJ (14) or CPF (11) with its mask; other lengths give the
// register's text.
QString DocumentoFicha(const QString& armazenado, const QString& textoTela);
// "Consumo Final", "Revenda", "Industrialização" or empty.
QString UsoProdutosFicha(const QString& ctCategoria);
// The contact's role lines (one to three, each ending in ":"), empty
// when it has no role.
QStringList PapeisContato(const ContatoFicha& c);
QString TipoFoneContato(const ContatoFicha& c);
QString EmailContato(const ContatoFicha& c);
// "Endereço para Faturamento, Entrega:" ...; "Endereço:" with no flag.
QString TipoEnderecoFicha(const EnderecoFicha& e);

// ---- persons list -----------------------------------------------------------

struct PessoaLista {
    int idPessoa = 0;
    QString codigo, nome, cnpjCpf, ieRg, pesquisa, logradouro, complemento, bairro, cep, numero, cidade, estado, grupo;
    std::array<QString, 16> categorias;  // the flags in the order of CategoriasLista
    QString fone;  // the first main phone
};
// Every person (or the selected ones) by search name, with the billing
// address; employees only for a user of the HR department.
std::vector<PessoaLista> LePessoasLista(platform::db::Transaction& tr, bool apenasSelecionadas, bool veFuncionarios);
// The display names of the categories the person has, joined by ", ".
QString CategoriasLista(const PessoaLista& p);
// "street,  Nº number", or empty without a street.
QString EnderecoLista(const PessoaLista& p);
// CEP as 5 + "-" + the rest, empty when none.
QString CepLista(const QString& cep);

enum class TipoContato { Principal = 1, Cobranca = 2, Comercial = 3 };
struct ContatoLista {
    QString nome, telefone, email;
};
// The first contact of the kind, or empty texts.
ContatoLista BuscaContato(platform::db::Transaction& tr, int idPessoa, TipoContato tipo);

// ---- identification cards ---------------------------------------------------

struct PessoaCartao {
    QString nome, codigo;
    std::array<bool, 9> outros{};  // ct_outros, ct_outros_2 .. ct_outros_9
};
// One person by key, or every selected person (idPessoa 0), by name.
std::vector<PessoaCartao> LePessoasCartao(platform::db::Transaction& tr, int idPessoa);
// The clients of the card dialog's lookup, by name.
std::vector<std::pair<int, QString>> LeClientesCartao(platform::db::Transaction& tr);
// The category names of the "other" flags, joined by " - ".
QString ModalidadesCartao(const PessoaCartao& p);
// The card background of the parameters (empty when none).
QByteArray LeImagemCartao(platform::db::Transaction& tr);
// The person's photo "Pessoas/<code>.JPG" of the shared data folder, found
// ignoring case; empty when there is none.
QString ArquivoFotoPessoa(const QString& codigo);

}  // namespace printing::pessoas
