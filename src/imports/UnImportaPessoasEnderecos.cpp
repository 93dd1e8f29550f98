// The contacts (columns 32 to 51) and the billing, delivery and collection
// addresses (52 to 78) of a people-sheet row, added only to a person the row
// inserted or updated and only when it has none; missing countries, states
// and cities are created on the row's unit of work.

#include "imports/UnImportaPessoas.h"

#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"

#include <QDate>
#include <stdexcept>

namespace imports {

using platform::db::Transaction;

namespace {

const QString& pceFaltaCidade()
{
    static const QString t = QStringLiteral("Não tem o Nome da Cidade ou do Estado do endereço 1");
    return t;
}

QDate pceData(const QString& t)
{
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

}  // namespace

void ImportaPessoas::ImportaContatos(QuadroImportacao& q, Transaction& tr, int idPessoa)
{
    if (idPessoa == 0)
        return;
    if (platform::db::exists(tr, QStringLiteral("select first 1 1 from cad_contato_pessoa where id_pessoa = :p"), {{"p", idPessoa}}))
        return;
    for (int i = 0; i < 5; ++i) {
        const int base = 32 + 4 * i;
        const QString nome = q.celulaAparada(base);
        if (nome.isEmpty())
            continue;
        const QString fone = q.celulaAparada(base + 1);
        const QString email = q.celulaAparada(base + 2);
        const QString nascimento = q.celulaAparada(base + 3);
        QVariant data;
        if (!nascimento.isEmpty()) {
            const QDate d = pceData(nascimento);
            // Not a date: the row fails, nothing of it is kept.
            if (!d.isValid())
                throw std::runtime_error("birth date is not a date");
            data = d;
        }
        const bool primeiro = i == 0;
        const QString sim = QStringLiteral("S"), nao = QStringLiteral("N");
        const platform::db::Params p{
            {"id", qint64(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_CONTATO_PESSOA_ID")))},
            {"pessoa", idPessoa},
            {"nome", nome},
            {"fone", fone.isEmpty() ? QVariant() : QVariant(fone)},
            {"email", email.isEmpty() ? QVariant() : QVariant(email)},
            {"nascimento", data},
            {"nfe", primeiro && !email.isEmpty() ? sim : nao},
            {"cobranca", primeiro ? sim : nao},
            {"email_principal", primeiro && !email.isEmpty() ? sim : nao},
            {"fone_principal", primeiro && !fone.isEmpty() ? sim : nao},
        };
        // A contact that cannot be stored (a name or phone too long) is
        // dropped; the next follows.
        try {
            platform::db::exec(
                tr,
                QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail,"
                               " dt_nascimento, st_email_nfe, st_email_comissao, st_contato_cobranca, st_contato_comercial,"
                               " st_email_principal, st_fone_principal, st_fax_principal)"
                               " values (:id, :pessoa, :nome, :fone, :email, :nascimento, :nfe, :nfe, :cobranca, :cobranca,"
                               " :email_principal, :fone_principal, :fone_principal)"),
                p);
        } catch (const std::exception&) {
        }
    }
}

void ImportaPessoas::ImportaEnderecos(QuadroImportacao& q, Transaction& tr, int idPessoa)
{
    if (idPessoa == 0)
        return;
    if (platform::db::exists(tr, QStringLiteral("select first 1 1 from cad_end_pessoa where id_pessoa = :p"), {{"p", idPessoa}}))
        return;
    for (int bloco = 1; bloco <= 3; ++bloco)
        if (!q.celulaAparada(52 + 9 * (bloco - 1)).isEmpty())
            importaBlocoEndereco(q, tr, idPessoa, bloco);
}

int ImportaPessoas::localizaPais(QuadroImportacao& q, Transaction& tr, const QString& nome, int bloco)
{
    if (nome.isEmpty())
        return 0;
    if (const auto i = paises_.constFind(nome); i != paises_.constEnd())
        return *i;
    int id = 0;
    try {
        id = platform::db::scalarOr<int>(
            tr, QStringLiteral("select first 1 id_pais from tab_pais where upper(nm_pais) = :n order by id_pais"), {{"n", nome}}, 0);
        if (id == 0) {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_PAIS_ID")));
            platform::db::exec(tr, QStringLiteral("insert into tab_pais (id_pais, nm_pais) values (:id, :n)"), {{"id", novo}, {"n", nome}});
            id = novo;
        }
    } catch (const std::exception&) {
        q.EscreveLog(QStringLiteral("Faltou Informação"), QStringLiteral("Não foi possível cadastrar o País do endereço %1").arg(bloco));
        return 0;
    }
    paises_.insert(nome, id);
    return id;
}

QString ImportaPessoas::localizaEstado(QuadroImportacao& q, Transaction& tr, const QString& sigla, int pais)
{
    if (sigla.isEmpty() || estados_.contains(sigla))
        return sigla;
    try {
        if (!platform::db::exists(tr, QStringLiteral("select 1 from tab_estado where upper(sg_estado) = :s"), {{"s", sigla}}))
            platform::db::exec(tr,
                               QStringLiteral("insert into tab_estado (sg_estado, nm_estado, id_st_estado, id_pais)"
                                              " values (:s, :n, 3, :pais)"),
                               {{"s", sigla}, {"n", QStringLiteral("ESTADO ") + sigla}, {"pais", pais == 0 ? QVariant() : QVariant(pais)}});
    } catch (const std::exception&) {
        q.EscreveLog(QStringLiteral("Faltou Informação"), pceFaltaCidade());
        return sigla;
    }
    estados_.insert(sigla, true);
    return sigla;
}

int ImportaPessoas::localizaCidade(QuadroImportacao& q, Transaction& tr, const QString& nome, const QString& sigla)
{
    if (nome.isEmpty() || sigla.isEmpty())
        return 0;
    const QString chave = sigla + QLatin1Char('|') + nome;
    if (const auto i = cidades_.constFind(chave); i != cidades_.constEnd())
        return *i;
    int id = 0;
    try {
        id = platform::db::scalarOr<int>(tr,
                                         QStringLiteral("select first 1 id_cidade from tab_cidade where upper(nm_cidade) = :n"
                                                        " and upper(sg_estado) = :s order by id_cidade"),
                                         {{"n", nome}, {"s", sigla}}, 0);
        if (id == 0) {
            const int novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CIDADE_ID")));
            platform::db::exec(tr, QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (:id, :n, :s)"),
                               {{"id", novo}, {"n", nome}, {"s", sigla}});
            id = novo;
        }
    } catch (const std::exception&) {
        q.EscreveLog(QStringLiteral("Faltou Informação"), pceFaltaCidade());
        return 0;
    }
    cidades_.insert(chave, id);
    return id;
}

void ImportaPessoas::importaBlocoEndereco(QuadroImportacao& q, Transaction& tr, int idPessoa, int bloco)
{
    const int c = 52 + 9 * (bloco - 1);
    auto cel = [&](int deslocamento) { return q.celulaAparada(c + deslocamento); };
    const int pais = localizaPais(q, tr, cel(7).toUpper(), bloco);
    const QString estado = localizaEstado(q, tr, cel(6).toUpper(), pais);
    const int cidade = localizaCidade(q, tr, cel(5).toUpper(), estado);
    const int praca = localizaCidade(q, tr, cel(8).toUpper(), estado);
    if (cidade == 0) {
        // An address needs its city: without city or state it is left out
        // and the row's log says so.
        if (cel(5).isEmpty() || estado.isEmpty())
            q.EscreveLog(QStringLiteral("Faltou Informação"), pceFaltaCidade());
        return;
    }
    const QString logradouro = cel(0), numero = cel(1), complemento = cel(2), bairro = cel(3);
    QString cep = SomenteNumeros(cel(4));
    if (cep.size() > 8)
        cep = cep.left(5) + cep.right(3);
    const char* marca = bloco == 1 ? "ST_FATURA" : bloco == 2 ? "ST_ENTREGA" : "ST_COBRANCA";
    auto desmarcaOutros = [&](int idEndereco) {
        platform::db::exec(tr,
                           QStringLiteral("update cad_end_pessoa set ") + QString::fromLatin1(marca) + QStringLiteral(" = 'N' where ")
                               + QString::fromLatin1(marca) + QStringLiteral(" = 'S' and id_pessoa = :p and id_end_pessoa <> :e"),
                           {{"p", idPessoa}, {"e", idEndereco}});
    };
    const int existente = platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where upper(nm_logradouro) = :l and upper(ds_numero) = :n"
                       " and upper(ds_complemento) = :c and upper(no_cep) = :cep and id_pessoa = :p order by id_end_pessoa"),
        {{"l", logradouro.toUpper()}, {"n", numero.toUpper()}, {"c", complemento.toUpper()}, {"cep", cep}, {"p", idPessoa}}, 0);
    if (existente != 0) {
        platform::db::exec(tr,
                           QStringLiteral("update cad_end_pessoa set ") + QString::fromLatin1(marca)
                               + QStringLiteral(" = 'S' where id_end_pessoa = :e"),
                           {{"e", existente}});
        desmarcaOutros(existente);
        return;
    }
    const QString sim = QStringLiteral("S"), nao = QStringLiteral("N");
    // The billing address stands for the delivery and collection ones the row lacks.
    const bool fatura = bloco == 1;
    const bool entrega = bloco == 2 || (bloco == 1 && q.celulaAparada(61).isEmpty());
    const bool cobranca = bloco == 3 || (bloco == 1 && q.celulaAparada(70).isEmpty());
    if (cep.isEmpty()) {
        q.EscreveLog(QStringLiteral("Informação cadastrada com alteração"),
                     QStringLiteral("O CEP não estava cadastrado, e foi preenchido com 00000000, no endereço 1"));
        cep = QStringLiteral("00000000");
    }
    int novo = 0;
    try {
        novo = int(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_END_PESSOA_ID")));
        platform::db::exec(tr,
                           QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, nm_logradouro, ds_numero, ds_complemento,"
                                          " nm_bairro, id_cidade, no_cep, st_fatura, st_entrega, st_cobranca, st_corresp,"
                                          " st_residencial, st_comercial, st_conjuge, id_praca_pagto)"
                                          " values (:id, :p, :l, :n, :c, :b, :cidade, :cep, :f, :e, :co, 'N', 'N', 'N', 'N', :praca)"),
                           {{"id", novo},
                            {"p", idPessoa},
                            {"l", logradouro},
                            {"n", numero},
                            {"c", complemento},
                            {"b", bairro},
                            {"cidade", cidade},
                            {"cep", cep},
                            {"f", fatura ? sim : nao},
                            {"e", entrega ? sim : nao},
                            {"co", cobranca ? sim : nao},
                            {"praca", praca == 0 ? QVariant() : QVariant(praca)}});
    } catch (const std::exception&) {
        novo = 0;
    }
    desmarcaOutros(novo);
}

}  // namespace imports
