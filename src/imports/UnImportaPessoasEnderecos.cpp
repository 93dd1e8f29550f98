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
#include <algorithm>
#include <vector>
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

void ImportaPessoas::ImportaContatos(QuadroImportacao& q, Transaction& tr, int idPessoa, bool novo)
{
    if (idPessoa == 0)
        return;
    if (!novo && platform::db::exists(tr, QStringLiteral("select first 1 1 from cad_contato_pessoa where id_pessoa = :p"), {{"p", idPessoa}}))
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
        // left out with a line in the log; the next follows.
        try {
            platform::db::exec(
                tr,
                QStringLiteral("insert into cad_contato_pessoa (id_pessoa, nm_contato, no_fone, nm_e_mail,"
                               " dt_nascimento, st_email_nfe, st_email_comissao, st_contato_cobranca, st_contato_comercial,"
                               " st_email_principal, st_fone_principal, st_fax_principal)"
                               " values (:pessoa, :nome, :fone, :email, :nascimento, :nfe, :nfe, :cobranca, :cobranca,"
                               " :email_principal, :fone_principal, :fone_principal)"),
                p);
        } catch (const std::exception&) {
            q.EscreveLog(QStringLiteral("Informação não cadastrada"),
                         QStringLiteral("O contato %1 (%2) não pôde ser gravado e ficou de fora").arg(i + 1).arg(nome));
        }
    }
}

namespace {

// An address of the row as it will be stored: the blocks that name the same
// street, number, complement and CEP share one, and each block's flag ends
// on the last address that took it.
struct pceEndereco {
    QString logradouro, numero, complemento, bairro, cep;
    int cidade = 0, praca = 0;
    bool marcas[3] = {false, false, false};  // billing, delivery, collection
};

}  // namespace

void ImportaPessoas::ImportaEnderecos(QuadroImportacao& q, Transaction& tr, int idPessoa, bool novo)
{
    if (idPessoa == 0)
        return;
    // Only a person without any address gets the row's: every address of
    // the person is then one of this row, kept here until the end.
    if (!novo && platform::db::exists(tr, QStringLiteral("select first 1 1 from cad_end_pessoa where id_pessoa = :p"), {{"p", idPessoa}}))
        return;
    std::vector<pceEndereco> enderecos;
    for (int bloco = 1; bloco <= 3; ++bloco) {
        const int c = 52 + 9 * (bloco - 1);
        auto cel = [&](int deslocamento) { return q.celulaAparada(c + deslocamento); };
        if (cel(0).isEmpty())
            continue;
        const int pais = localizaPais(q, tr, cel(7).toUpper(), bloco);
        const QString estado = localizaEstado(q, tr, cel(6).toUpper(), pais);
        const int cidade = localizaCidade(q, tr, cel(5).toUpper(), estado);
        const int praca = localizaCidade(q, tr, cel(8).toUpper(), estado);
        if (cidade == 0) {
            // An address needs its city (the register requires one): without
            // city or state it is left out and the row's log says which.
            if (cel(5).isEmpty() || estado.isEmpty())
                q.EscreveLog(QStringLiteral("Faltou Informação"),
                             QStringLiteral("Não tem o Nome da Cidade ou do Estado do endereço %1. Este endereço não foi incluído.")
                                 .arg(bloco));
            continue;
        }
        pceEndereco e;
        e.logradouro = cel(0);
        e.numero = cel(1);
        e.complemento = cel(2);
        e.bairro = cel(3);
        e.cep = SomenteNumeros(cel(4));
        if (e.cep.size() > 8)
            e.cep = e.cep.left(5) + e.cep.right(3);
        // An empty CEP is stored as 00000000: the blocks are compared as
        // they will be stored, so a second block without CEP at the same
        // street is the same address.
        const bool semCep = e.cep.isEmpty();
        if (semCep)
            e.cep = QStringLiteral("00000000");
        e.cidade = cidade;
        e.praca = praca;
        const int marca = bloco - 1;
        auto mesmo = [&e](const pceEndereco& o) {
            return o.logradouro.toUpper() == e.logradouro.toUpper() && o.numero.toUpper() == e.numero.toUpper()
                   && o.complemento.toUpper() == e.complemento.toUpper() && o.cep == e.cep;
        };
        auto existente = std::find_if(enderecos.begin(), enderecos.end(), mesmo);
        size_t alvo;
        if (existente != enderecos.end()) {
            existente->marcas[marca] = true;
            alvo = size_t(existente - enderecos.begin());
        } else {
            e.marcas[marca] = true;
            // The billing address stands for the delivery and collection ones the row lacks.
            if (bloco == 1) {
                e.marcas[1] = q.celulaAparada(61).isEmpty();
                e.marcas[2] = q.celulaAparada(70).isEmpty();
            }
            if (semCep)
                q.EscreveLog(QStringLiteral("Informação cadastrada com alteração"),
                             QStringLiteral("O CEP não estava cadastrado, e foi preenchido com 00000000, no endereço 1"));
            enderecos.push_back(e);
            alvo = enderecos.size() - 1;
        }
        for (size_t i = 0; i < enderecos.size(); ++i)
            if (i != alvo)
                enderecos[i].marcas[marca] = false;
    }
    const QString sim = QStringLiteral("S"), nao = QStringLiteral("N");
    for (size_t i = 0; i < enderecos.size(); ++i) {
        const pceEndereco& e = enderecos[i];
        // An address that cannot be stored (a text too long) is left out,
        // with a line in the log.
        try {
            platform::db::exec(tr,
                               QStringLiteral("insert into cad_end_pessoa (id_pessoa, nm_logradouro, ds_numero, ds_complemento,"
                                              " nm_bairro, id_cidade, no_cep, st_fatura, st_entrega, st_cobranca, st_corresp,"
                                              " st_residencial, st_comercial, st_conjuge, id_praca_pagto)"
                                              " values (:p, :l, :n, :c, :b, :cidade, :cep, :f, :e, :co, 'N', 'N', 'N', 'N', :praca)"),
                               {{"p", idPessoa},
                                {"l", e.logradouro},
                                {"n", e.numero},
                                {"c", e.complemento},
                                {"b", e.bairro},
                                {"cidade", e.cidade},
                                {"cep", e.cep},
                                {"f", e.marcas[0] ? sim : nao},
                                {"e", e.marcas[1] ? sim : nao},
                                {"co", e.marcas[2] ? sim : nao},
                                {"praca", e.praca == 0 ? QVariant() : QVariant(e.praca)}});
        } catch (const std::exception&) {
            q.EscreveLog(QStringLiteral("Informação não cadastrada"),
                         QStringLiteral("O endereço %1 (%2) não pôde ser gravado e ficou de fora").arg(i + 1).arg(e.logradouro));
        }
    }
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

}  // namespace imports
