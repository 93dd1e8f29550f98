#include "commercial/UnRegrasPesagem.h"
#include "shared/UnDatas.h"

#include "commercial/UnPrecosCustos.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Campos.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresNatureza.h"
#include "shell/UnNumDocumento.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <cstdlib>

using platform::db::DataSet;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::db::firstRow;
using platform::ui::Icon;

namespace commercial {

namespace {

QTime horaPesagem()
{
    const QTime agora = shared::agoraEmpresa().time();
    return QTime(agora.hour(), agora.minute(), agora.second());
}

void recusaPesagem(const char* texto) { platform::ui::refuse(QString::fromUtf8(texto), Icon::Error); }

void pesagemDepoisInserir(DataSet& ds)
{
    poe(ds, "ID_SITUACAO", 1);
    const int empresa = RetornaEmpresaPadrao();
    poe(ds, "ID_EMPRESA", empresa > 0 ? QVariant(empresa) : QVariant());
    poe(ds, "DT_ENTRADA", shared::hoje());
    poe(ds, "HR_ENTRADA", horaPesagem());
}

}  // namespace

void CalculaPesos(DataSet& ds)
{
    if (!platform::db::editando(ds))
        ds.edit();
    const int inicial = inteiro(ds, "VL_PESO_INICIAL");
    const int final_ = inteiro(ds, "VL_PESO_FINAL");
    const int desconto = inteiro(ds, "VL_PESO_DESCONTO");

    // The exit is stamped once the vehicle is weighed on its way out.
    if (final_ > 0) {
        if (nulo(ds, "DT_SAIDA"))
            poe(ds, "DT_SAIDA", shared::hoje());
        if (txt(ds, "HR_SAIDA").trimmed().isEmpty())
            poe(ds, "HR_SAIDA", horaPesagem());
    }

    const int situacao = inteiro(ds, "ID_SITUACAO");
    if (situacao != PesagemCancelada) {
        if (inicial == 0)
            poe(ds, "ID_SITUACAO", PesagemAberta);
        else if (final_ == 0)
            poe(ds, "ID_SITUACAO", PesagemInicial);
        else if (situacao != PesagemArquivada)
            poe(ds, "ID_SITUACAO", PesagemFinal);
    }

    poe(ds, "VL_PESO_LIQUIDO", final_ > inicial ? final_ - inicial - desconto : inicial - final_ - desconto);
}

namespace {

void pesagemAntesGravar(DataSet& ds)
{
    CalculaPesos(ds);
    const int inicial = inteiro(ds, "VL_PESO_INICIAL");
    const int final_ = inteiro(ds, "VL_PESO_FINAL");
    const int desconto = inteiro(ds, "VL_PESO_DESCONTO");

    if (inteiro(ds, "ID_OPERADOR") == 0)
        poe(ds, "ID_OPERADOR", shared::logUser());

    if (inteiro(ds, "ID_EMPRESA") == 0)
        recusaPesagem("Informe o Emitente");
    if (inteiro(ds, "ID_VEICULO") == 0)
        recusaPesagem("Informe a Placa do Veículo");
    if (txt(ds, "NM_CONDUTOR").trimmed().isEmpty())
        recusaPesagem("Informe o Motorista");
    if (inteiro(ds, "ID_TRANSPORTADORA") == 0)
        recusaPesagem("Informe a Transportadora");
    if (inteiro(ds, "ID_CLIENTE_FORNECEDOR") == 0)
        recusaPesagem("Informe o Cliente / Fornecedor");
    if (inteiro(ds, "ID_PRODUTO") == 0)
        recusaPesagem("Informe o Produto");
    if (nulo(ds, "DT_ENTRADA"))
        recusaPesagem("Informe a Data da Entrada");
    if (txt(ds, "HR_ENTRADA").trimmed().isEmpty())
        recusaPesagem("Informe a Hora da Entrada");

    if (!nulo(ds, "DT_SAIDA")) {
        const QDate entrada = ds.fieldByName(QStringLiteral("DT_ENTRADA")).asDate();
        const QDate saida = ds.fieldByName(QStringLiteral("DT_SAIDA")).asDate();
        if (entrada > saida)
            recusaPesagem("A data da Saída não pode ser anterior à da Entrada");
        if (!nulo(ds, "HR_SAIDA") && entrada == saida
            && ds.fieldByName(QStringLiteral("HR_ENTRADA")).asTime() > ds.fieldByName(QStringLiteral("HR_SAIDA")).asTime())
            recusaPesagem("A Hora da Saída não pode ser anterior à Hora da Entrada");
    }

    if (desconto > std::abs(final_ - inicial))
        recusaPesagem("O Desconto não pode ser maior que a diferença dos pesos inicial e final");

    GravaLogAlteracoes(44, ds);
}

void pesagemAntesExcluir(DataSet& ds)
{
    if (inteiro(ds, "NR_TICKET") > 0)
        recusaPesagem("Não permite a exclusão após a impressão do documento. Cancele o documento caso necessário.");
}

}  // namespace

void InstalaRegrasPesagem(TdmProdutos& dm)
{
    dm.IBQ_RegistroPesagem.AfterInsert = pesagemDepoisInserir;
    dm.IBQ_RegistroPesagem.BeforePost = pesagemAntesGravar;
    dm.IBQ_RegistroPesagem.BeforeDelete = pesagemAntesExcluir;
}

OpcoesLista LeListaPesagem(ListaPesagem lista)
{
    static const char* const sql[] = {
        "select id_pessoa, nm_pesquisa from cad_pessoa where ct_empresa = 'S' order by nm_pesquisa",
        "select id_veiculo, ds_placa_veiculo from cad_veiculo order by ds_placa_veiculo",
        "select id_pessoa, nm_pesquisa from cad_pessoa where ct_transport = 'S' or ct_outros = 'S' order by nm_pesquisa",
        "select id_pessoa, nm_pesquisa from cad_pessoa where ct_cliente = 'S' or ct_fornecedor = 'S' order by nm_pesquisa",
        "select id_produto, nm_produto from cad_produto order by nm_produto",
        "select id_usuario, nm_acesso from sis_usuario order by nm_acesso",
        "select id_nat_operacao, nm_natureza_interno from tab_nat_operacao order by nm_natureza_interno",
    };
    return LeOpcoes(transacaoGeral(), QString::fromLatin1(sql[static_cast<int>(lista)]));
}

QString SqlPendenciasPesagem()
{
    return QStringLiteral("select * from mov_pesagem where coalesce(id_situacao, 0) not in (4, 5) order by id_pesagem desc");
}

QString NomeSituacaoPesagem(int situacao)
{
    return platform::db::scalarOr<QString>(transacaoGeral(),
                                           QStringLiteral("select nm_st_pesagem from fix_st_pesagem where id_st_pesagem = :s"),
                                           {{"s", situacao}}, QString())
        .trimmed();
}

QByteArray LogoParametrosPesagem()
{
    return platform::db::scalarOr<QByteArray>(transacaoGeral(), QStringLiteral("select first 1 logo_empresa from tab_parametro"), {},
                                              QByteArray());
}

ArquivoBalanca VerificaArquivoBalanca(const QString& pasta, const QString& arquivo)
{
    if (pasta.trimmed().isEmpty() || arquivo.trimmed().isEmpty())
        return {QString(), QStringLiteral("Para capturar o peso da balança informe os parâmetros na aba 7G das configurações gerais.")};
    const QString caminho = platform::nativePath(platform::joinPath(pasta.trimmed(), arquivo.trimmed()));
    if (!QFileInfo(caminho).isFile())
        return {QString(), QStringLiteral("Arquivo de leitura \"") + caminho + QStringLiteral("\" não encontrado!")};
    return {caminho, QString()};
}

std::optional<int> LeituraBalanca(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        platform::ui::refuse(QStringLiteral("Não foi possível ler o arquivo \"") + caminho + QStringLiteral("\": ")
                                 + arquivo.errorString(),
                             Icon::Error);
    // The scale writes a short line; more than that is no reading.
    QString linha = QString::fromLatin1(arquivo.readLine(64)).trimmed();
    if (linha.isEmpty())
        linha = QStringLiteral("0");
    bool ok = false;
    const int kg = linha.toInt(&ok);
    if (!ok || kg < 1)
        return std::nullopt;
    return kg;
}

VeiculoPesagem LeDadosVeiculo(Transaction& tr, int idVeiculo)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select pe.nm_pesquisa, ve.id_proprietario, ve.vl_tara_veiculo from cad_veiculo ve"
                                           " left join cad_pessoa pe on (pe.id_pessoa = ve.id_condutor)"
                                           " where ve.id_veiculo = :id"),
                            {{"id", idVeiculo}});
    VeiculoPesagem v;
    if (!r.eof()) {
        v.motorista = r["nm_pesquisa"].asString().trimmed();
        v.proprietario = r["id_proprietario"].asInteger();
        v.tara = r["vl_tara_veiculo"].asInteger();
    }
    return v;
}

QString FormataPeso(int kg) { return shared::formatMasked(platform::Decimal::fromInt64(kg), QStringLiteral("#,###,##0")); }

int ProximoNumeroTicket(Transaction& tr, int idEmpresa, int idPesagem)
{
    platform::db::Query numeracao(tr.database(), &tr);
    for (;;) {
        const int numero = shell::TomaProximoNumero(numeracao, idEmpresa, 99, QString());
        if (numero == 0)
            recusaPesagem("Faltou informar o próximo número na tabela de numeração de documentos");
        if (!platform::db::exists(tr,
                                  QStringLiteral("select 1 from mov_pesagem where id_empresa = :empresa and nr_ticket = :numero"
                                                 " and id_pesagem <> :id"),
                                  {{"empresa", idEmpresa}, {"numero", numero}, {"id", idPesagem}}))
            return numero;
    }
}

QString TituloTicket(int situacao, int pesoInicial, int pesoFinal)
{
    if (situacao == PesagemAberta)
        return QStringLiteral("TICKET DE PESAGEM ABERTO");
    if (situacao == PesagemInicial)
        return QStringLiteral("TICKET DE PESAGEM INICIAL");
    return pesoFinal > pesoInicial ? QStringLiteral("TICKET DE PESAGEM FINAL - Carregamento")
                                   : QStringLiteral("TICKET DE PESAGEM FINAL - Descarregamento");
}

std::optional<TicketPesagem> LeTicketPesagem(Transaction& tr, int idPesagem)
{
    const Rows r = firstRow(
        tr,
        QStringLiteral(
            "select mp.id_empresa, emp.cd_pessoa, emp.nm_pessoa, emp.no_cnpj_cpf,"
            " ende.nm_logradouro, ende.ds_numero, ende.ds_complemento, ende.nm_bairro, cid.nm_cidade, cid.sg_estado,"
            " (select first 1 cp.no_fone from cad_contato_pessoa cp where cp.id_pessoa = mp.id_empresa"
            "  and cp.st_fone_principal = 'S') as no_fone,"
            " mp.id_situacao, mp.nr_ticket, cf.nm_pesquisa as nm_cliente, tr.nm_pesquisa as nm_transportadora,"
            " pr.nm_produto, ve.ds_placa_veiculo, nf.ds_serie_nf, nf.nr_nota_fiscal, mp.nm_condutor, us.nm_acesso,"
            " mp.dt_entrada, mp.hr_entrada, mp.dt_saida, mp.hr_saida, mp.vl_peso_inicial, mp.vl_peso_final,"
            " mp.vl_peso_desconto, mp.vl_peso_liquido, mp.ds_observacao"
            " from mov_pesagem mp"
            " inner join cad_pessoa emp on (emp.id_pessoa = mp.id_empresa)"
            " left join cad_end_pessoa ende on (ende.id_end_pessoa = (select first 1 e.id_end_pessoa from cad_end_pessoa e"
            "  where e.id_pessoa = mp.id_empresa and e.st_entrega = 'S' order by e.id_end_pessoa))"
            " left join tab_cidade cid on (cid.id_cidade = ende.id_cidade)"
            " left join cad_pessoa cf on (cf.id_pessoa = mp.id_cliente_fornecedor)"
            " left join cad_pessoa tr on (tr.id_pessoa = mp.id_transportadora)"
            " left join cad_produto pr on (pr.id_produto = mp.id_produto)"
            " left join cad_veiculo ve on (ve.id_veiculo = mp.id_veiculo)"
            " left join mov_nf_comercio nf on (nf.id_nf_comercio = mp.id_nf_comercio)"
            " left join sis_usuario us on (us.id_usuario = mp.id_operador)"
            " where mp.id_pesagem = :id"),
        {{"id", idPesagem}});
    if (r.eof())
        return std::nullopt;
    auto s = [&r](const char* c) { return r[c].asString().trimmed(); };
    auto hora = [&r](const char* c) { return r[c].isNull() ? QString() : r[c].asTime().toString(QStringLiteral("hh:mm")); };
    TicketPesagem t;
    t.idEmpresa = r["id_empresa"].asInteger();
    t.codigoEmpresa = s("cd_pessoa");
    t.empresa = s("nm_pessoa");
    // A company without a delivery address prints those lines blank.
    if (!s("nm_logradouro").isEmpty()) {
        t.endereco = s("nm_logradouro") + QStringLiteral(", ") + s("ds_numero");
        if (!s("ds_complemento").isEmpty())
            t.endereco += QStringLiteral(" - ") + s("ds_complemento") + QStringLiteral(" - ");
        t.endereco += s("nm_bairro");
        t.cidade = s("nm_cidade") + QStringLiteral(" - ") + s("sg_estado");
    }
    t.fone = QStringLiteral("Fone: ") + s("no_fone");
    t.cnpj = QStringLiteral("CNPJ: ") + FormataCNPJCPF(s("no_cnpj_cpf"));
    t.numero = r["nr_ticket"].asInteger();
    t.pesoInicial = r["vl_peso_inicial"].asInteger();
    t.pesoFinal = r["vl_peso_final"].asInteger();
    t.desconto = r["vl_peso_desconto"].asInteger();
    t.liquido = r["vl_peso_liquido"].asInteger();
    t.titulo = TituloTicket(r["id_situacao"].asInteger(), t.pesoInicial, t.pesoFinal);
    t.clienteFornecedor = s("nm_cliente");
    t.transportadora = s("nm_transportadora");
    t.produto = s("nm_produto");
    t.placa = s("ds_placa_veiculo");
    if (!r["nr_nota_fiscal"].isNull())
        t.notaFiscal = s("ds_serie_nf") + QStringLiteral(" - ") + s("nr_nota_fiscal");
    t.motorista = s("nm_condutor");
    t.operador = s("nm_acesso");
    t.entrada = r["dt_entrada"].asDate();
    t.saida = r["dt_saida"].isNull() ? QDate() : r["dt_saida"].asDate();
    t.horaEntrada = hora("hr_entrada");
    t.horaSaida = hora("hr_saida");
    t.observacao = r["ds_observacao"].asString();
    return t;
}

platform::Decimal QuantidadePesagem(const QString& unidade, int pesoLiquido)
{
    const QString u = unidade.trimmed().toUpper();
    const auto peso = platform::Decimal::fromInt64(pesoLiquido);
    if (u == QLatin1String("KG"))
        return peso;
    if (u == QLatin1String("TON"))
        return peso / platform::Decimal::fromInt64(1000);
    return platform::Decimal();
}

int GeraOperacaoPesagem(Transaction& tr, const GeracaoPesagem& g)
{
    const Rows t = firstRow(
        tr,
        QStringLiteral("select mp.id_empresa, mp.id_cliente_fornecedor, mp.nr_ticket, mp.id_transportadora,"
                       " mp.vl_peso_liquido, mp.ds_observacao, mp.id_situacao, mp.id_nf_comercio,"
                       " ve.ds_placa_veiculo, ve.sg_estado_licenciado,"
                       " pe.id_tp_frete, pe.id_vendedor, pe.id_plano_pagto, pe.id_tp_pagto, pe.id_conta,"
                       " tno.id_tp_mov_estoque, pr.ds_produto_nf"
                       " from mov_pesagem mp"
                       " inner join cad_veiculo ve on (ve.id_veiculo = mp.id_veiculo)"
                       " inner join cad_pessoa pe on (pe.id_pessoa = mp.id_cliente_fornecedor)"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = :natureza)"
                       " inner join cad_produto pr on (pr.id_produto = :produto)"
                       " where mp.id_pesagem = :id"),
        {{"id", g.idPesagem}, {"natureza", g.idNatOperacao}, {"produto", g.idProduto}});
    if (t.eof())
        recusaPesagem("Não foi possível ler o Registro de Pesagem com o seu veículo, o Cliente / Fornecedor, a Natureza de "
                      "Operação e o Produto escolhidos: algum deles não existe mais.");
    if (t["id_situacao"].asInteger() != PesagemArquivada)
        recusaPesagem("Imprima o registro antes de gerar a Operação Comercial");
    if (t["id_nf_comercio"].asInteger() != 0)
        recusaPesagem("A Operação Comercial desta pesagem já foi gerada anteriormente e será mostrada a seguir.");

    // The person's defaults: zero or empty is none.
    auto opcional = [&t](const char* c) { return t[c].asInteger() != 0 ? QVariant(t[c].asInteger()) : QVariant(); };
    const int idNf = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    const int destinatario = t["id_cliente_fornecedor"].asInteger();
    const platform::Decimal peso = Arredonda(platform::Decimal::fromInt64(t["vl_peso_liquido"].asInteger()), 2);
    exec(tr,
         QStringLiteral("insert into mov_nf_comercio (id_nf_comercio, id_empresa, id_st_nf, id_destinatario_remetente, dt_emissao,"
                        " dt_saida_entrada, id_nat_operacao, id_tp_mov_estoque, id_tp_pagto, ds_nosso_pedido, ds_placa_veiculo,"
                        " ds_uf_placa, id_transportadora, vl_total_peso_brut, vl_total_peso_liq, tx_obs_nf, id_tp_frete,"
                        " id_vendedor, id_plano_pagto, id_conta)"
                        " values (:id, :empresa, 1, :destinatario, :hoje, :hoje, :natureza, :movimento, :pagto, :pedido, :placa,"
                        " :uf, :transportadora, :peso, :peso, :obs, :frete, :vendedor, :plano, :conta)"),
         {{"id", idNf},
          {"empresa", t["id_empresa"].asInteger()},
          {"destinatario", destinatario},
          {"hoje", g.hoje},
          {"natureza", g.idNatOperacao},
          {"movimento", t["id_tp_mov_estoque"].value()},
          {"pagto", t["id_tp_pagto"].asInteger()},
          {"pedido", t["nr_ticket"].isNull() ? QVariant() : QVariant(t["nr_ticket"].asString().trimmed())},
          {"placa", t["ds_placa_veiculo"].value()},
          {"uf", t["sg_estado_licenciado"].value()},
          {"transportadora", t["id_transportadora"].value()},
          {"peso", platform::db::dec(peso)},
          {"obs", t["ds_observacao"].value()},
          {"frete", opcional("id_tp_frete")},
          {"vendedor", opcional("id_vendedor")},
          {"plano", opcional("id_plano_pagto")},
          {"conta", opcional("id_conta")}});

    const platform::Decimal preco = RetornaPrecoProdutoNatureza(g.idNatOperacao, destinatario, g.idProduto, g.quantidade);
    const int idItem = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID")));
    exec(tr,
         QStringLiteral("insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, po_comissao, nm_produto, id_produto,"
                        " qt_produto, vl_unitario, vl_total) values (:item, :nf, 0, :nome, :produto, :qt, :unitario, :total)"),
         {{"item", idItem},
          {"nf", idNf},
          {"nome", t["ds_produto_nf"].asString()},
          {"produto", g.idProduto},
          {"qt", platform::db::dec(Arredonda(g.quantidade, 2))},
          {"unitario", platform::db::dec(Arredonda(preco, 2))},
          {"total", platform::db::dec(Arredonda(g.quantidade * preco, 2))}});

    // The link is the unit's last write, and only on a ticket still free:
    // a second generation meanwhile leaves this one undone.
    if (exec(tr,
             QStringLiteral("update mov_pesagem set id_nf_comercio = :nf where id_pesagem = :id"
                            " and coalesce(id_nf_comercio, 0) = 0 and id_situacao = 4"),
             {{"nf", idNf}, {"id", g.idPesagem}})
        != 1)
        recusaPesagem("A Operação Comercial desta pesagem já foi gerada anteriormente e será mostrada a seguir.");
    return idNf;
}

}  // namespace commercial
