#include "integrations/UnClientePedidoLoja.h"

#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnTexto.h"

namespace integrations {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

QString cepPedido(const QString& texto) { return ApenasDigitos(texto).left(8); }

// The block is written on the capture's transaction; its message waits in
// `avisos` until the order is saved, so no dialog stands over open locks.
void bloqueiaCredito(Transaction& tr, int idPessoa, const QString& mensagem, QStringList& avisos)
{
    platform::db::exec(tr, QStringLiteral("update cad_pessoa set id_st_credito = 3 where id_pessoa = :p"),
                       {{"p", idPessoa}});
    avisos << mensagem;
}

struct EnderecoNovo {
    int cidade = 0;
    QString cep, rua, numero, complemento, bairro;
    const char* fatura = "N";
    const char* cobranca = "N";
    const char* entrega = "N";
    const char* corresp = "N";
};

int insereEndereco(Transaction& tr, int idPessoa, const EnderecoNovo& e, const PedidoLoja& p, int usuario,
                   const QDateTime& agora)
{
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_END_PESSOA_ID")));
    platform::db::exec(
        tr,
        QStringLiteral("insert into cad_end_pessoa (id_end_pessoa, id_pessoa, id_cidade, no_cep, nm_logradouro,"
                       " ds_numero, ds_complemento, nm_bairro, st_fatura, st_cobranca, st_entrega, st_corresp,"
                       " st_residencial, st_conjuge, st_comercial, txt_referencia, id_log_inc, dh_log_inc)"
                       " values (:id, :pessoa, :cidade, :cep, :rua, :numero, :complemento, :bairro, :fatura,"
                       " :cobranca, :entrega, :corresp, 'N', 'N', 'N', :nota, :usuario, :agora)"),
        {{"id", id},
         {"pessoa", idPessoa},
         {"cidade", e.cidade},
         {"cep", cepPedido(e.cep)},
         {"rua", e.rua},
         {"numero", e.numero},
         {"complemento", e.complemento.isEmpty() ? QVariant() : QVariant(e.complemento)},
         {"bairro", e.bairro},
         {"fatura", QString::fromLatin1(e.fatura)},
         {"cobranca", QString::fromLatin1(e.cobranca)},
         {"entrega", QString::fromLatin1(e.entrega)},
         {"corresp", QString::fromLatin1(e.corresp)},
         {"nota", p.notaEndereco.isEmpty() ? QVariant() : QVariant(p.notaEndereco)},
         {"usuario", usuario},
         {"agora", agora}});
    return id;
}

EnderecoNovo faturaPedido(const PedidoLoja& p, int cidade)
{
    EnderecoNovo e;
    e.cidade = cidade;
    e.cep = p.CEPCOMPRADOR;
    e.rua = p.RUACOMPRADOR;
    e.numero = p.NUMERORUACOMPRADOR;
    e.complemento = p.COMPLEMENTOENDERECOCOMPRADOR;
    e.bairro = p.BAIRROCOMPRADOR;
    return e;
}

EnderecoNovo entregaPedido(const PedidoLoja& p, int cidade)
{
    EnderecoNovo e;
    e.cidade = cidade;
    e.cep = p.CEPENTREGA;
    e.rua = p.RUAENTREGA;
    e.numero = p.NUMERORUAENTREGA;
    e.bairro = p.BAIRROENTREGA;
    e.entrega = "S";
    return e;
}

// The flags of a new contact, in the order fone, fax, e-mail, e-mail NF-e,
// billing, commercial, delivery; a null e-mail NF-e flag is left unset.
struct FlagsContato {
    const char* fone;
    const char* fax;
    const char* email;
    const char* emailNfe;
    const char* cobranca;
    const char* comercial;
    const char* entrega;
};
constexpr FlagsContato kContatoPrincipalNovo{"S", "N", "S", "S", "S", "S", "S"};
constexpr FlagsContato kContatoEntrega{"N", "N", "N", "N", "N", "N", "S"};
constexpr FlagsContato kContatoFone{"S", "N", "N", nullptr, "S", "S", "N"};
constexpr FlagsContato kContatoCelular{"N", "N", "N", nullptr, "N", "N", "N"};
constexpr FlagsContato kContatoEmail{"N", "N", "S", "S", "N", "N", "N"};

QVariant flag(const char* f) { return f ? QVariant(QString::fromLatin1(f)) : QVariant(); }

int insereContato(Transaction& tr, int idPessoa, const QString& nome, const QString& fone, const QString& email,
                  const std::optional<QDate>& nascimento, const FlagsContato& f, int usuario, const QDateTime& agora)
{
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_CONTATO_PESSOA_ID")));
    platform::db::exec(
        tr,
        QStringLiteral("insert into cad_contato_pessoa (id_contato_pessoa, id_pessoa, nm_contato, no_fone, nm_e_mail,"
                       " dt_nascimento, st_fone_principal, st_fax_principal, st_email_principal, st_email_nfe,"
                       " st_contato_cobranca, st_contato_comercial, st_contato_entrega, ct_controlador,"
                       " ct_administrador, ct_procurador, ct_controladora, ct_controlada, ct_coligada, id_log_inc,"
                       " dh_log_inc) values (:id, :pessoa, :nome, :fone, :email, :nascimento, :fone_p, :fax_p,"
                       " :email_p, :email_nfe, :cobranca, :comercial, :entrega, 'N', 'N', 'N', 'N', 'N', 'N',"
                       " :usuario, :agora)"),
        {{"id", id},
         {"pessoa", idPessoa},
         {"nome", nome},
         {"fone", fone.isEmpty() ? QVariant() : QVariant(fone)},
         {"email", email.trimmed().isEmpty() ? QVariant() : QVariant(email)},
         {"nascimento", nascimento ? QVariant(*nascimento) : QVariant()},
         {"fone_p", flag(f.fone)},
         {"fax_p", flag(f.fax)},
         {"email_p", flag(f.email)},
         {"email_nfe", flag(f.emailNfe)},
         {"cobranca", flag(f.cobranca)},
         {"comercial", flag(f.comercial)},
         {"entrega", flag(f.entrega)},
         {"usuario", usuario},
         {"agora", agora}});
    return id;
}

bool mesmoEndereco(const Rows& r, int cidade, const QString& cep, const QString& rua, const QString& numero,
                   const QString* complemento, const QString& bairro)
{
    return r[QStringLiteral("ID_CIDADE")].asInteger() == cidade
           && r[QStringLiteral("NO_CEP")].asString().trimmed() == cepPedido(cep)
           && r[QStringLiteral("NM_LOGRADOURO")].asString().trimmed() == rua.trimmed()
           && r[QStringLiteral("DS_NUMERO")].asString().trimmed() == numero.trimmed()
           && (!complemento || r[QStringLiteral("DS_COMPLEMENTO")].asString().trimmed() == complemento->trimmed())
           && r[QStringLiteral("NM_BAIRRO")].asString().trimmed() == bairro.trimmed();
}

int novoCliente(Transaction& tr, const PedidoLoja& p, const ValoresPedidoLoja& v, ClientePedidoLoja& c, int usuario,
                const QDateTime& agora)
{
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_CAD_PESSOA_ID_PESSOA")));
    platform::db::exec(
        tr,
        QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, dt_cadastro, no_cnpj_cpf,"
                       " no_ie_rg, ct_cliente, ct_fornecedor, ct_fabrica, ct_transport, ct_empresa, ct_funcionario,"
                       " ct_represent, ct_outros, ct_outros_2, ct_outros_3, ct_outros_4, ct_outros_5, ct_outros_6,"
                       " ct_outros_7, ct_outros_8, ct_outros_9, ct_categoria, ct_contribuinte_icms, st_selecionado,"
                       " tp_pessoa, id_st_credito, st_ativo_inativo, id_log_inc, dh_log_inc, dh_log)"
                       " values (:id, :codigo, :nome, :pesquisa, :cadastro, :cpf, :rg, 'S', 'N', 'N', 'N', 'N', 'N',"
                       " 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'C', 'N', 'N', 'F', 1, 'S', :usuario,"
                       " :agora, :agora)"),
        {{"id", id},
         {"codigo", ProximoCodigoPessoa()},
         {"nome", p.NOMECOMPRADOR.left(50)},
         {"pesquisa", p.NOMECOMPRADOR.left(40)},
         {"cadastro", v.data},
         {"cpf", p.CPFCOMPRADOR},
         {"rg", p.RGCOMPRADOR.isEmpty() ? QVariant() : QVariant(p.RGCOMPRADOR)},
         {"usuario", usuario},
         {"agora", agora}});
    c.novo = true;
    if (c.cidadeComprador != 0) {
        platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set st_fatura = 'N' where id_pessoa = :p"),
                           {{"p", id}});
        EnderecoNovo e = faturaPedido(p, c.cidadeComprador);
        e.fatura = e.cobranca = e.entrega = e.corresp = "S";
        c.idEnderecoFatura = insereEndereco(tr, id, e, p, usuario, agora);
        const bool mesma = p.RUAENTREGA.trimmed() == p.RUACOMPRADOR.trimmed()
                           && p.NUMERORUAENTREGA.trimmed() == p.NUMERORUACOMPRADOR.trimmed()
                           && cepPedido(p.CEPENTREGA) == cepPedido(p.CEPCOMPRADOR)
                           && c.cidadeEntrega == c.cidadeComprador;
        const bool completa = !p.RUAENTREGA.trimmed().isEmpty() && !p.NOMEENTREGA.trimmed().isEmpty()
                              && !p.CIDADEENTREGA.trimmed().isEmpty() && !p.ESTADOENTREGA.trimmed().isEmpty()
                              && !p.CEPENTREGA.trimmed().isEmpty();
        if (!p.RUAENTREGA.isEmpty() && !mesma && completa && !c.semEntrega) {
            platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set st_entrega = 'N' where id_pessoa = :p"),
                               {{"p", id}});
            insereEndereco(tr, id, entregaPedido(p, c.cidadeEntrega), p, usuario, agora);
        }
    }
    const QString contato = p.NOMECOMPRADOR.left(40);
    const int principal = insereContato(tr, id, contato, TextoFone(p.DDDCOMPRADOR, p.TELEFONECOMPRADOR),
                                        p.EMAILCOMPRADOR, v.aniversario, kContatoPrincipalNovo, usuario, agora);
    if (!p.NOMEENTREGA.isEmpty()
        && !(p.NOMECOMPRADOR == p.NOMEENTREGA && p.DDDCOMPRADOR == p.DDDENTREGA
             && p.TELEFONECOMPRADOR == p.TELEFONEENTREGA)) {
        insereContato(tr, id, p.NOMEENTREGA.left(40), TextoFone(p.DDDENTREGA, p.TELEFONEENTREGA), p.EMAILCOMPRADOR,
                      std::nullopt, kContatoEntrega, usuario, agora);
        platform::db::exec(tr,
                           QStringLiteral("update cad_contato_pessoa set st_contato_entrega = 'N' where"
                                          " id_contato_pessoa = :c"),
                           {{"c", principal}});
    }
    return id;
}

void clienteConhecido(Transaction& tr, int id, const PedidoLoja& p, const ValoresPedidoLoja& v, ClientePedidoLoja& c,
                      int usuario, const QDateTime& agora)
{
    const Params pessoa{{"p", id}};
    {
        const Rows r = platform::db::firstRow(
            tr, QStringLiteral("select nm_pessoa, no_ie_rg from cad_pessoa where id_pessoa = :p"), pessoa);
        if (r[QStringLiteral("NM_PESSOA")].asString() != p.NOMECOMPRADOR.trimmed())
            bloqueiaCredito(tr, id, QStringLiteral("Este cliente foi bloqueado pois seu CPF está cadastrado com outro nome."), c.avisos);
        const QString rg = r[QStringLiteral("NO_IE_RG")].asString().trimmed();
        if (!rg.isEmpty() && !p.RGCOMPRADOR.trimmed().isEmpty() && rg != p.RGCOMPRADOR.trimmed())
            bloqueiaCredito(tr, id, QStringLiteral("Este cliente foi bloqueado pois no cadastro existe outro RG."), c.avisos);
    }
    // Billing address.
    bool faturaMantida = false;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_end_pessoa, id_cidade, no_cep, nm_logradouro, ds_numero,"
                                                    " ds_complemento, nm_bairro from cad_end_pessoa"
                                                    " where id_pessoa = :p and st_fatura = 'S'"),
                                     pessoa);
         !r.eof(); r.next())
        if (mesmoEndereco(r, c.cidadeComprador, p.CEPCOMPRADOR, p.RUACOMPRADOR, p.NUMERORUACOMPRADOR,
                          &p.COMPLEMENTOENDERECOCOMPRADOR, p.BAIRROCOMPRADOR)) {
            c.idEnderecoFatura = r[QStringLiteral("ID_END_PESSOA")].asInteger();
            faturaMantida = true;
            break;
        }
    if (!faturaMantida) {
        platform::db::exec(tr,
                           QStringLiteral("update cad_end_pessoa set st_fatura = 'N', st_cobranca = 'N',"
                                          " st_entrega = 'N' where id_pessoa = :p"),
                           pessoa);
        // An address needs its city: without one the order's address is not
        // stored, the block tells the user to see to it.
        if (c.cidadeComprador != 0) {
            EnderecoNovo e = faturaPedido(p, c.cidadeComprador);
            e.fatura = e.cobranca = e.entrega = "S";
            c.idEnderecoFatura = insereEndereco(tr, id, e, p, usuario, agora);
        }
        bloqueiaCredito(tr, id,
                        QStringLiteral("Este cliente foi bloqueado pois no cadastro existe outro endereço de faturamento."), c.avisos);
    }
    // Delivery address.
    if (!p.RUAENTREGA.isEmpty()) {
        bool mantida = false;
        for (Rows r = platform::db::open(tr,
                                         QStringLiteral("select id_cidade, no_cep, nm_logradouro, ds_numero, nm_bairro"
                                                        " from cad_end_pessoa where id_pessoa = :p and st_entrega = 'S'"),
                                         pessoa);
             !r.eof(); r.next())
            if (mesmoEndereco(r, c.cidadeEntrega, p.CEPENTREGA, p.RUAENTREGA, p.NUMERORUAENTREGA, nullptr,
                              p.BAIRROENTREGA)) {
                mantida = true;
                break;
            }
        if (!mantida && !c.semEntrega) {
            platform::db::exec(tr, QStringLiteral("update cad_end_pessoa set st_entrega = 'N' where id_pessoa = :p"),
                               pessoa);
            insereEndereco(tr, id, entregaPedido(p, c.cidadeEntrega), p, usuario, agora);
            bloqueiaCredito(tr, id,
                            QStringLiteral("Este cliente foi bloqueado pois no cadastro existe outro endereço de entrega."), c.avisos);
        }
    }
    const QString contato = p.NOMECOMPRADOR.left(40);
    // Phone: the order's phone becomes the principal one.
    {
        const QString fone = TextoFone(p.DDDCOMPRADOR, p.TELEFONECOMPRADOR);
        const Rows r = platform::db::firstRow(tr,
                                              QStringLiteral("select id_contato_pessoa, st_fone_principal from"
                                                             " cad_contato_pessoa where id_pessoa = :p and no_fone = :f"),
                                              {{"p", id}, {"f", fone}});
        int atual = 0;
        if (r.eof()) {
            atual = insereContato(tr, id, contato, fone, {}, std::nullopt, kContatoFone, usuario, agora);
        } else {
            atual = r[QStringLiteral("ID_CONTATO_PESSOA")].asInteger();
            if (r[QStringLiteral("ST_FONE_PRINCIPAL")].asString() != QStringLiteral("S"))
                platform::db::exec(tr,
                                   QStringLiteral("update cad_contato_pessoa set st_fone_principal = 'S',"
                                                  " st_contato_cobranca = 'S', st_contato_comercial = 'S'"
                                                  " where id_contato_pessoa = :c and id_pessoa = :p"),
                                   {{"c", atual}, {"p", id}});
        }
        platform::db::exec(tr,
                           QStringLiteral("update cad_contato_pessoa set st_fone_principal = 'N',"
                                          " st_contato_cobranca = 'N', st_contato_comercial = 'N'"
                                          " where id_contato_pessoa <> :c and id_pessoa = :p"),
                           {{"c", atual}, {"p", id}});
    }
    // Mobile.
    if (!p.TELEFONECELULARCOMPRADOR.trimmed().isEmpty()) {
        const QString celular = TextoFone(p.DDDCELULARCOMPRADOR, p.TELEFONECELULARCOMPRADOR);
        if (!platform::db::exists(tr,
                                  QStringLiteral("select 1 from cad_contato_pessoa where id_pessoa = :p and no_fone = :f"),
                                  {{"p", id}, {"f", celular}}))
            insereContato(tr, id, contato, celular, {}, std::nullopt, kContatoCelular, usuario, agora);
    }
    // E-mail and birth date.
    if (!p.EMAILCOMPRADOR.trimmed().isEmpty() || v.aniversario) {
        const Rows r = platform::db::firstRow(tr,
                                              QStringLiteral("select id_contato_pessoa, nm_e_mail, dt_nascimento from"
                                                             " cad_contato_pessoa where id_pessoa = :p and"
                                                             " st_email_principal = 'S'"),
                                              pessoa);
        if (r.eof()) {
            insereContato(tr, id, contato, {}, p.EMAILCOMPRADOR, v.aniversario, kContatoEmail, usuario, agora);
        } else {
            const int contatoEmail = r[QStringLiteral("ID_CONTATO_PESSOA")].asInteger();
            if (!p.EMAILCOMPRADOR.trimmed().isEmpty() && r[QStringLiteral("NM_E_MAIL")].asString() != p.EMAILCOMPRADOR)
                platform::db::exec(tr,
                                   QStringLiteral("update cad_contato_pessoa set nm_e_mail = :e, id_log_inc = :u,"
                                                  " dh_log_inc = :agora where id_contato_pessoa = :c and id_pessoa = :p"),
                                   {{"e", p.EMAILCOMPRADOR}, {"u", usuario}, {"agora", agora}, {"c", contatoEmail}, {"p", id}});
            if (v.aniversario && r[QStringLiteral("DT_NASCIMENTO")].asDate() != *v.aniversario)
                platform::db::exec(tr,
                                   QStringLiteral("update cad_contato_pessoa set dt_nascimento = :d, id_log_inc = :u,"
                                                  " dh_log_inc = :agora where id_contato_pessoa = :c and id_pessoa = :p"),
                                   {{"d", *v.aniversario}, {"u", usuario}, {"agora", agora}, {"c", contatoEmail}, {"p", id}});
        }
    }
    if (p.NOMEENTREGA.isEmpty())
        return;
    // Delivery contact by phone.
    {
        const QString fone = TextoFone(p.DDDENTREGA, p.TELEFONEENTREGA);
        const Rows r = platform::db::firstRow(tr,
                                              QStringLiteral("select id_contato_pessoa, st_contato_entrega from"
                                                             " cad_contato_pessoa where id_pessoa = :p and no_fone = :f"),
                                              {{"p", id}, {"f", fone}});
        int atual = 0;
        if (r.eof()) {
            atual = insereContato(tr, id, p.NOMEENTREGA.left(40), fone, {}, std::nullopt, kContatoEntrega, usuario, agora);
        } else {
            atual = r[QStringLiteral("ID_CONTATO_PESSOA")].asInteger();
            if (r[QStringLiteral("ST_CONTATO_ENTREGA")].asString() != QStringLiteral("S"))
                platform::db::exec(tr,
                                   QStringLiteral("update cad_contato_pessoa set st_contato_entrega = 'S'"
                                                  " where id_contato_pessoa = :c and id_pessoa = :p"),
                                   {{"c", atual}, {"p", id}});
        }
        platform::db::exec(tr,
                           QStringLiteral("update cad_contato_pessoa set st_contato_entrega = 'N'"
                                          " where id_contato_pessoa <> :c and id_pessoa = :p"),
                           {{"c", atual}, {"p", id}});
    }
    // Delivery contact by flag.
    {
        const Rows r = platform::db::firstRow(tr,
                                              QStringLiteral("select id_contato_pessoa, nm_contato, dt_nascimento from"
                                                             " cad_contato_pessoa where id_pessoa = :p and"
                                                             " st_contato_entrega = 'S'"),
                                              pessoa);
        if (r.eof()) {
            insereContato(tr, id, p.NOMEENTREGA.left(40), {}, {}, std::nullopt, kContatoEntrega, usuario, agora);
            return;
        }
        const int atual = r[QStringLiteral("ID_CONTATO_PESSOA")].asInteger();
        if (r[QStringLiteral("NM_CONTATO")].asString() != p.NOMEENTREGA.left(40))
            platform::db::exec(tr,
                               QStringLiteral("update cad_contato_pessoa set nm_contato = :n, id_log_inc = :u,"
                                              " dh_log_inc = :agora where id_contato_pessoa = :c and id_pessoa = :p"),
                               {{"n", p.NOMEENTREGA.left(40)}, {"u", usuario}, {"agora", agora}, {"c", atual}, {"p", id}});
        if (v.aniversario && r[QStringLiteral("DT_NASCIMENTO")].asDate() != *v.aniversario)
            platform::db::exec(tr,
                               QStringLiteral("update cad_contato_pessoa set dt_nascimento = :d, id_log_inc = :u,"
                                              " dh_log_inc = :agora where id_contato_pessoa = :c and id_pessoa = :p"),
                               {{"d", *v.aniversario}, {"u", usuario}, {"agora", agora}, {"c", atual}, {"p", id}});
    }
}

}  // namespace

void VerificaPedidoLoja(Transaction& tr, const PedidoLoja& p)
{
    // Without the store's number an order could be neither told from the
    // next one without it nor found again: refused before the duplicate check.
    if (p.NUMEROCOMPRA.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois não foi informado o número da compra."));
    // The operation keeps the number in 30 characters: a longer one is no order of the store.
    if (p.NUMEROCOMPRA.size() > 30)
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois o número da compra tem mais de 30 caracteres."));
    if (platform::db::exists(tr, QStringLiteral("select 1 from mov_nf_comercio where ds_pedido_cliente = :n"),
                             {{"n", p.NUMEROCOMPRA}}))
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois este documento ja existe nas operações "
                                            "comerciais."));
    if (p.NOMECOMPRADOR.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois não foi informado o nome do cliente."));
    if (p.CPFCOMPRADOR.trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois não foi informado o CPF do cliente."));
    if (ApenasDigitos(p.CEPCOMPRADOR).size() > 8 || ApenasDigitos(p.CEPENTREGA).size() > 8)
        platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois o CEP tem mais de 8 algarismos."));
    // The contacts and the operation keep a phone in 20 characters.
    const std::pair<QString, const char*> fones[] = {{TextoFone(p.DDDCOMPRADOR, p.TELEFONECOMPRADOR), "do comprador"},
                                                     {TextoFone(p.DDDCELULARCOMPRADOR, p.TELEFONECELULARCOMPRADOR),
                                                      "celular do comprador"},
                                                     {TextoFone(p.DDDENTREGA, p.TELEFONEENTREGA), "de entrega"}};
    for (const auto& [fone, qual] : fones)
        if (fone.size() > 20)
            platform::ui::refuse(QStringLiteral("Este pedido foi rejeitado pois o telefone %1 (%2) tem mais de 20 caracteres.")
                                     .arg(QString::fromUtf8(qual), fone));
}

int CidadePedidoLoja(Transaction& tr, const QString& nome, const QString& estado)
{
    const QString n = nome.trimmed();
    const QString uf = estado.trimmed();
    if (n.isEmpty() || uf.isEmpty())
        return 0;
    const int achada = platform::db::scalarOr<int>(
        tr,
        // The store's text comes without apostrophes ("ESPIGAO DOESTE"):
        // the installed "ESPIGAO D'OESTE" is the same city.
        QStringLiteral("select first 1 id_cidade from tab_cidade where upper(sg_estado) = upper(cast(:uf as varchar(30)))"
                       " and (upper(nm_cidade) = upper(cast(:nome as varchar(60)))"
                       " or replace(upper(nm_cidade), ascii_char(39), '') = replace(upper(cast(:nome as varchar(60))), ascii_char(39), ''))"
                       " order by iif(upper(nm_cidade) = upper(cast(:nome as varchar(60))), 0, 1), id_cidade"),
        {{"uf", uf}, {"nome", n}}, 0);
    if (achada != 0)
        return achada;
    const int id = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_TAB_CIDADE_ID")));
    platform::db::exec(tr, QStringLiteral("insert into tab_cidade (id_cidade, nm_cidade, sg_estado) values (:id, :n, :uf)"),
                       {{"id", id}, {"n", n}, {"uf", uf}});
    return id;
}

ClientePedidoLoja GravaClientePedidoLoja(Transaction& tr, const PedidoLoja& p, const ValoresPedidoLoja& v,
                                         bool exigeEndereco, int usuario, const QDateTime& agora)
{
    VerificaPedidoLoja(tr, p);
    ClientePedidoLoja c;
    c.enderecoIncompleto = exigeEndereco
                           && (p.RUACOMPRADOR.trimmed().isEmpty() || p.CIDADECOMPRADOR.trimmed().isEmpty()
                               || p.ESTADOCOMPRADOR.trimmed().isEmpty() || p.CEPCOMPRADOR.trimmed().isEmpty());
    c.cidadeComprador = CidadePedidoLoja(tr, RemoveAspas(p.CIDADECOMPRADOR), p.ESTADOCOMPRADOR);
    // A delivery state left as the store's "SELECIONE" means no delivery address.
    if (p.CIDADEENTREGA.trimmed().isEmpty() || p.ESTADOENTREGA.trimmed().isEmpty()
        || p.ESTADOENTREGA.trimmed().toUpper() == QStringLiteral("SELECIONE"))
        c.semEntrega = true;
    else
        c.cidadeEntrega = CidadePedidoLoja(tr, p.CIDADEENTREGA, p.ESTADOENTREGA);
    c.idPessoa = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_pessoa from cad_pessoa where no_cnpj_cpf = :cpf order by id_pessoa"),
        {{"cpf", p.CPFCOMPRADOR}}, 0);
    if (c.idPessoa == 0)
        c.idPessoa = novoCliente(tr, p, v, c, usuario, agora);
    else
        clienteConhecido(tr, c.idPessoa, p, v, c, usuario, agora);
    return c;
}

}  // namespace integrations
