/*
 * Looks up single values about people, their contacts and addresses, municipalities, vehicles and
 * users by building a statement and passing it to the reader for the wanted type. Most lookups by
 * id go through two small builders over shared::columnById; the rest write their own where clause,
 * in several cases after normalising the text key. Column names that come from a caller are
 * checked first, and numeric or letter kinds are mapped to fixed column names. The transaction
 * matters: some contact and address reads use the forms' one, and the municipality and login
 * lookups name their connection explicitly.
 */
#include "shared/UnValoresPessoa.h"

#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"

using shared::LeFlag;
using shared::LeInteiro;
using shared::LeReal;
using shared::LeTexto;
using shared::LeValor;
using shared::sqlId;
using shared::sqlText;

namespace {

// One column of the person.
QString pessoa(const char* column, int idPessoa)
{
    // Gives back the statement, not the value. The reader wrapped around the call decides the
    // result type and what a missing row or NULL becomes.
    return shared::columnById(column, "cad_pessoa", "id_pessoa", idPessoa);
}

// One column of the user.
QString usuario(const char* column, int idUsuario)
{
    return shared::columnById(column, "sis_usuario", "id_usuario", idUsuario);
}

// The CNPJ/CPF as stored: trimmed, digits and letters only.
QString chaveCNPJ(const QString& cnpjCpf) { return sqlText(SomenteLetrasNumeros(cnpjCpf.trimmed())); }

// Upper-cases the letters a to z only; accented letters stay as given.
QString maiusculasAZ(QString text)
{
    // The text is a copy, so the caller's string stays as it was. Small letters lie 32 above their
    // capitals: "m" (109) becomes "M" (77), and "São" becomes "SãO".
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return text;
}

}  // namespace

// --- Columns of cad_pessoa --------------------------------------------------

QString RetornaCNPJCPFPessoa(int id) { return LeTexto(pessoa("no_cnpj_cpf", id)); }
QString RetornaTipoPessoa(int id) { return LeTexto(pessoa("tp_pessoa", id)); }
QString RetornaObjetoContrato(int id) { return LeTexto(pessoa("ds_objeto_contrato", id)); }
QString RetornaNomePesquisaPessoa(int id) { return LeTexto(pessoa("nm_pesquisa", id)); }
// Code and name lose their outer blanks here, whereas RetornaNomePesquisaPessoa may still return
// padded text; trim that one before comparing them.
QString RetornaCodigoPessoa(int id) { return LeTexto(pessoa("cd_pessoa", id)).trimmed(); }
QString RetornaNomePessoa(int id) { return LeTexto(pessoa("nm_pessoa", id)).trimmed(); }
// For this and the other id columns below, 0 stands both for an unknown person and for a column
// left NULL, so callers cannot tell the two apart.
int RetornaVendedorPessoa(int id) { return LeInteiro(pessoa("id_vendedor", id)); }
int RetornaNatOperacaoPessoa(int id) { return LeInteiro(pessoa("ID_NAT_OPERACAO", id)); }
int RetornaGrupoEmpresaPessoa(int id) { return LeInteiro(pessoa("ID_GRUPO_EMPRESA", id)); }
int RetornaTabelaPrecoPessoa(int id) { return LeInteiro(pessoa("ID_TABELA_PRECO", id)); }
int RetornaServicoPessoa(int id) { return LeInteiro(pessoa("id_servico", id)); }
int RetornaRegiaoVendaPessoa(int id) { return LeInteiro(pessoa("id_regiao_venda", id)); }
int RetornaRegiaoVenda2Pessoa(int id) { return LeInteiro(pessoa("id_regiao_venda2", id)); }
int RetornaComissaoEscalonamentoPessoa(int id) { return LeInteiro(pessoa("ID_COMISSAO_ESCALONAMENTO", id)); }
int RetornaSituacaoPessoa(int id) { return LeInteiro(pessoa("ID_ST_PESSOA", id)); }
int RetornaPotencialPessoa(int id) { return LeInteiro(pessoa("ID_POTENCIAL", id)); }
int RetornaCodigoAuvoPessoa(int id) { return LeInteiro(pessoa("CD_INTERNO_AUVO", id)); }
QString RetornaCategoriaEmpresaPessoa(int id) { return LeTexto(pessoa("ct_empresa", id)); }
QString RetornaRepresentantePessoa(int id) { return LeTexto(pessoa("ct_represent", id)); }
QString RetornaCNPJCPFXmlNFePessoa(int id) { return LeTexto(pessoa("no_cnpj_cpf_xml_nfe", id)); }
// Handed over as stored, so a caller can meet empty text here; RetornaCreditoFaturamentoPessoa, by
// contrast, reduces its column to "S" or "N".
QString RetornaAnteciparVenctoDiaUtilPessoa(int id) { return LeTexto(pessoa("ST_ANTECIPAR_VENCTO_DIA_UTIL", id)); }
// Read as Decimal because it is an amount of money. A result of 0 may mean a limit of zero, no
// limit entered or an unknown person.
platform::Decimal RetornaLimiteCreditoPessoa(int id) { return LeValor(pessoa("VL_LIMITE_CREDITO", id)); }
QDateTime RetornaValidadeCreditoPessoa(int id) { return shared::LeDataHora(pessoa("DT_VALIDADE_CREDITO", id)); }

QString RetornaCreditoFaturamentoPessoa(int id)
{
    return LeFlag(pessoa("st_credito_fat", id)) ? QStringLiteral("S") : QStringLiteral("N");
}

QString LeCampoPessoa(const QString& column, int idPessoa)
{
    // The check has to come before the statement is put together, because a column name is spliced
    // in as bare SQL and cannot be quoted like a value.
    const QString& campo = shared::checkedTableColumn(QStringLiteral("CAD_PESSOA"), column,
                                                      shared::mainConnection().IBDezeridi);
    return LeTexto(QStringLiteral("select ") + campo + QStringLiteral(" from CAD_PESSOA where ID_PESSOA = ")
                   + sqlId(idPessoa));
}

// --- People found by a text key -----------------------------------------------

int RetornaIDPessoaPorCodigo(const QString& codigo)
{
    // The code is not trimmed, unlike the plate and the group name further down, so a leading
    // blank keeps it from matching.
    return LeInteiro(QStringLiteral("select ID_PESSOA from CAD_PESSOA where CD_PESSOA = ") + sqlText(codigo));
}

int RetornaIDPessoaPorCNPJ(const QString& cnpjCpf)
{
    // Just the given key is stripped of punctuation, not the column, so a row stored with dots or
    // dashes is not found. RetornaNomePesquisaPorCNPJ builds the same key, but neither statement
    // has an order, so with duplicate numbers the two need not pick the same person.
    return LeInteiro(QStringLiteral("select id_pessoa from cad_pessoa where no_cnpj_cpf = ") + chaveCNPJ(cnpjCpf));
}

QString RetornaNomePesquisaPorCNPJ(const QString& cnpjCpf)
{
    return LeTexto(QStringLiteral("select nm_pesquisa from cad_pessoa where no_cnpj_cpf = ") + chaveCNPJ(cnpjCpf));
}

// --- Contacts and addresses ---------------------------------------------------

QString RetornaEmailContato(int idPessoa, const QString& tipo)
{
    // The kind picks the contact's flag column; no other kind has one.
    const char* column = nullptr;
    // The comparison is case-sensitive: "cm" is refused like any unknown kind, before a statement
    // is run.
    if (tipo == QLatin1String("CM"))
        column = "ST_CONTATO_COMERCIAL";
    else if (tipo == QLatin1String("PR"))
        column = "ST_EMAIL_PRINCIPAL";
    else if (tipo == QLatin1String("CB"))
        column = "ST_CONTATO_COBRANCA";
    else
        throw platform::db::DatabaseError(QStringLiteral("Unknown contact kind: %1").arg(tipo));
    return LeTexto(QStringLiteral("select nm_e_mail from cad_contato_pessoa where id_pessoa =") + sqlId(idPessoa)
                       + QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral("=") + sqlText(QStringLiteral("S")),
                   shared::OnTransaction::Forms);
}

int ExisteContatoCobranca(int idPessoa)
{
    // Returns the count itself, to be tested against 0. It reads the general transaction, so a
    // contact that RetornaEmailContato already sees on the forms' transaction may not be counted
    // here until it is committed.
    return LeInteiro(QStringLiteral("select count(*) from cad_contato_pessoa where id_pessoa = ") + sqlId(idPessoa)
                     + QStringLiteral(" and ST_CONTATO_COBRANCA = ") + sqlText(QStringLiteral("S")));
}

QString RetornaFoneContatoPessoa(int idPessoa, int tipo)
{
    QString statement = QStringLiteral("select no_fone from cad_contato_pessoa where id_pessoa = ") + sqlId(idPessoa);
    // A null column means that no flag is tested, so an unknown kind widens the search to all the
    // person's contacts instead of throwing as RetornaEmailContato does. Kind 2 adds a test that
    // st_contato_comercial is "S".
    const char* column = tipo == 1 ? "st_contato_cobranca"
                         : tipo == 2 ? "st_contato_comercial"
                         : tipo == 3 ? "st_contato_entrega"
                                     : nullptr;
    if (column)
        statement += QStringLiteral(" and %1 = ").arg(QLatin1String(column)) + sqlText(QStringLiteral("S"));
    return LeTexto(statement);
}

int RetornaIdEnderecoPessoa(int idPessoa, const QString& flagColumn)
{
    const QString& column = shared::checkedChoice(flagColumn, {"st_fatura", "st_entrega", "st_cobranca", "st_corresp"},
                                                  "Column");
    // No order is given, so if several addresses carry the flag the database decides which id is
    // returned.
    return LeInteiro(QStringLiteral(" select coalesce(id_end_pessoa,0) as id_end_pessoa from cad_end_pessoa  where id_pessoa = ")
                         + sqlId(idPessoa) + QStringLiteral(" and ") + column + QStringLiteral(" = ")
                         + sqlText(QStringLiteral("S")),
                     shared::OnTransaction::Forms);
}

// A map coordinate, no amount: double.
double RetornaLatitudeEnderecoPessoa(int idPessoa, int tipo)
{
    QString statement = QStringLiteral("select no_latitude_map from cad_end_pessoa where id_pessoa = ") + sqlId(idPessoa);
    // These numbers differ from those of RetornaFoneContatoPessoa: 1 is billing here but
    // collection there, and collection is 3 here. A kind must not be passed from one function to
    // the other.
    const char* column = tipo == 1 ? "ST_FATURA"
                         : tipo == 2 ? "ST_ENTREGA"
                         : tipo == 3 ? "ST_COBRANCA"
                         : tipo == 4 ? "ST_CORRESP"
                                     : nullptr;
    if (column)
        statement += QStringLiteral(" and %1 = ").arg(QLatin1String(column)) + sqlText(QStringLiteral("S"));
    // A result of 0 also stands for a missing address or an empty latitude, so it cannot be taken
    // as a real position without a further check.
    return LeReal(statement);
}

QString LeCampoPessoaEFD(int idNossaEmpresa, const QString& column)
{
    // The row is keyed by the own company, not by ID_PESSOA; the column check works as in
    // LeCampoPessoa but against this table.
    const QString& campo = shared::checkedTableColumn(QStringLiteral("CAD_PESSOA_EFD"), column,
                                                      shared::mainConnection().IBDezeridi);
    return LeTexto(QStringLiteral("select ") + campo + QStringLiteral(" from CAD_PESSOA_EFD where ID_NOSSA_EMPRESA = ")
                   + sqlId(idNossaEmpresa));
}

// --- Lists that describe people ----------------------------------------------

QString RetornaDescricaoSituacaoPessoa(int id)
{
    return LeTexto(QStringLiteral("select DS_ST_PESSOA from TAB_ST_PESSOA where ID_ST_PESSOA = ") + sqlId(id));
}

QString RetornaDescricaoPotencial(int id)
{
    return LeTexto(QStringLiteral("select ds_potencial from FIX_POTENCIAL where id_potencial = ") + sqlId(id));
}

// --- Municipalities and vehicles ---------------------------------------------

QString RetornaIdMunicipio(const QString& cidade, const QString& estado, platform::db::Database& database,
                           platform::db::Transaction* transaction)
{
    // The cut comes before the trim, so leading blanks use up part of the 30 characters: two of
    // them leave 28 for the name. A blank left at the cut is then trimmed off.
    const QString chaveCidade = maiusculasAZ(cidade.left(kTamanhoNomeCidade).trimmed());
    // The state is neither cut nor trimmed, so it must arrive without leading blanks.
    const QString chaveEstado = maiusculasAZ(estado);
    // SingleRow is used directly because the caller chooses the connection and transaction. The
    // temporary row lives until text() has been read.
    return shared::SingleRow(QStringLiteral("select id_municipio from tab_municipio where upper(nm_cidade) = ")
                                 + sqlText(chaveCidade) + QStringLiteral(" and upper(sg_estado) = ")
                                 + sqlText(chaveEstado),
                             database, transaction)
        .text();
}

int RetornaIdVeiculo(const QString& placa)
{
    // Apart from the trim the plate is compared as given; letter case and a hyphen have to agree
    // with the stored text.
    return LeInteiro(QStringLiteral("select id_veiculo from cad_veiculo where ds_placa_veiculo = ")
                     + sqlText(placa.trimmed()));
}

// --- Users --------------------------------------------------------------------

QString RetornaNomeUsuario(int id) { return LeTexto(usuario("nm_usuario", id)); }
int RetornaPessoaUsuario(int id) { return LeInteiro(usuario("id_pessoa", id)); }
QString RestricaoProdutosVenda(int id) { return LeTexto(usuario("ST_RESTRICAO_PRO_VENDA", id)); }
QString RestricaoProdutosSegmento(int id) { return LeTexto(usuario("ST_RESTRICAO_PRO_SEG", id)); }

QString RetornaRestricaoClienteUsuario(int id)
{
    // During login only the start-up form's connection is open; its default
    // transaction serves, as IBTransaction does on the main connection.
    return shared::SingleRow(usuario("ST_RESTRICAO_CLI", id), shared::connectionForLogin()).text();
}

// Permissions fail closed: an unknown user or a NULL flag reads as false. The same holds for the
// two functions below.
bool PermiteEditarPrecoOperacao(int id) { return LeFlag(usuario("ST_PERMITIR_EDITAR_PRECO_OP_COM", id)); }
bool PermiteAcessoCustoOperacao(int id) { return LeFlag(usuario("ST_PERMITIR_ACESSO_CUSTO_OP_COM", id)); }
bool PermiteAlterarClienteVendedor(int id) { return LeFlag(usuario("ST_PERMITIR_ALTERAR_CLIENTE_VEN", id)); }

bool VerificaUsuarioRepresentante(int id)
{
    // The mark belongs to the person, not the user, hence the join. A user without a person yields
    // no row and therefore false.
    return LeFlag(QStringLiteral("select pe.ct_represent from sis_usuario su "
                                 "inner join cad_pessoa pe on pe.id_pessoa = su.id_pessoa where su.id_usuario = ")
                  + sqlId(id));
}

int RetornaIDGrupoUsuarioPorNome(const QString& nome)
{
    return LeInteiro(QStringLiteral("select ID_GR_USUARIO from SIS_GR_USUARIO where NM_GR_USUARIO = ")
                     + sqlText(nome.trimmed()));
}
