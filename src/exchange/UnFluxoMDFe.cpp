#include "exchange/UnFluxoMDFe.h"
#include "shared/UnDatas.h"

#include "exchange/UnMDFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/ShortTransaction.h"

#include <QRegularExpression>
#include <QStringList>

using namespace platform::db;

namespace {

using platform::ui::Icon;

[[noreturn]] void recusaFluxoMDFe(const QString& texto, Icon icone = Icon::Warning) { platform::ui::refuse(texto, icone); }

Rows linhaMDFe(Transaction& tr, int idMdf)
{
    Rows r = firstRow(tr,
                      QStringLiteral("select first 1 mm.*, mme.id_mdfe, mme.cd_chave_acesso_mdfe, mme.cd_st_mdfe, mme.cd_st_enc_mdfe,"
                                     " mme.cd_st_can_mdfe, mme.dh_envio_mdfe, mme.no_recibo_mdfe, mme.no_protocolo_mdfe"
                                     " from mov_mdf mm left join mov_mdfe mme on (mme.id_mdf = mm.id_mdf)"
                                     " where mm.id_mdf = :id order by mme.id_mdfe"),
                      {{"id", idMdf}});
    if (r.eof())
        recusaFluxoMDFe(QStringLiteral("O MDF-e não foi encontrado."));
    return r;
}

int inteiroMDFe(const Rows& r, const char* campo) { return r[campo].isNull() ? 0 : r[campo].asInteger(); }
QString textoMDFe(const Rows& r, const char* campo) { return r[campo].asString().trimmed(); }

void situacaoMDFe(Transaction& tr, int idMdf, int situacao)
{
    exec(tr, QStringLiteral("update mov_mdf set id_st_mdf = :st where id_mdf = :id"), {{"st", situacao}, {"id", idMdf}});
}

bool pedidoEnviadoFluxoMDFe(const Rows& r)
{
    return !r["dh_envio_mdfe"].isNull() || !textoMDFe(r, "no_recibo_mdfe").isEmpty() || !textoMDFe(r, "cd_st_mdfe").isEmpty()
           || !textoMDFe(r, "no_protocolo_mdfe").isEmpty();
}

}  // namespace

namespace exchange {

bool VerificaUFPercurso(const QString& uf)
{
    static const QStringList estados = QStringLiteral("AC;AL;AM;AP;BA;CE;DF;ES;GO;MA;MT;MS;MG;PA;PB;PR;PE;PI;RN;RS;RJ;RO;RR;SC;SP;SE;TO")
                                           .split(QLatin1Char(';'));
    return estados.contains(uf);
}

bool UFsFazemFronteira(Transaction& tr, const QString& a, const QString& b)
{
    if (a == b)
        return true;
    return scalarOr<int>(tr,
                         QStringLiteral("select count(*) from tab_uf_fronteira where (sg_estado_a = :a and sg_estado_b = :b)"
                                        " or (sg_estado_a = :b and sg_estado_b = :a)"),
                         {{"a", a}, {"b", b}}, 0)
           > 0;
}

void ValidarPercursoMDFe(const QString& percurso)
{
    if (percurso.trimmed().isEmpty())
        return;
    QString texto = percurso.trimmed();
    if (texto.endsWith(QLatin1Char(';')))
        texto.chop(1);
    for (const QString& item : texto.split(QLatin1Char(';')))
        if (!VerificaUFPercurso(item.trimmed().toUpper()))
            recusaFluxoMDFe(QStringLiteral("O Percurso indicado na aba 2 está irregular. Não existe a UF ") + item + QStringLiteral(" ."));
}

void AplicarRegraPercursoMDFe(Transaction& tr, int idMdf)
{
    const Rows r = linhaMDFe(tr, idMdf);
    const QString digitado = r["ds_percurso"].asString();
    // Each item is checked as typed, then the route is kept normalised.
    ValidarPercursoMDFe(digitado);
    const QString percurso = NormalizarPercursoMDFe(digitado);
    if (percurso != digitado)
        exec(tr, QStringLiteral("update mov_mdf set ds_percurso = :p where id_mdf = :id"),
             {{"p", percurso.isEmpty() ? QVariant() : QVariant(percurso)}, {"id", idMdf}});
    const QString ini = textoMDFe(r, "sg_estado_ini");
    const QString fim = textoMDFe(r, "sg_estado_fim");
    const QStringList estados = percurso.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if ((!ini.isEmpty() && estados.contains(ini)) || (!fim.isEmpty() && estados.contains(fim)))
        recusaFluxoMDFe(QStringLiteral("A UF inicial e final não devem constar no percurso de viagem"));
    const bool fronteira = UFsFazemFronteira(tr, ini, fim);
    if (!estados.isEmpty() && fronteira)
        recusaFluxoMDFe(QStringLiteral("Quando as UFs de carregamento e descarregamento fazem fronteira as UFs do Percurso devem estar em"
                                       " branco"));
    if (estados.isEmpty() && !fronteira)
        recusaFluxoMDFe(QStringLiteral("Quando as UFs de carregamento e descarregamento não fazem fronteira as UFs do Percurso devem ser"
                                       " informadas na aba 2 ( NF-e Vinculadas)"));
}

void AtualizarTotaisMDFe(Transaction& tr, int idMdf)
{
    exec(tr,
         QStringLiteral("update mov_mdf set qt_nfe = :qt, vl_peso_total_transp = :peso, vl_total_carga = :valor where id_mdf = :id"),
         {{"qt", QVariant::fromValue(RetornaTotaisNFeMDFe(tr, idMdf, 1))},
          {"peso", QVariant::fromValue(RetornaTotaisNFeMDFe(tr, idMdf, 2))},
          {"valor", QVariant::fromValue(RetornaTotaisNFeMDFe(tr, idMdf, 3))},
          {"id", idMdf}});
}

QString FecharMDFe(Transaction& tr, int idMdf, const QDate& hoje)
{
    Rows r = linhaMDFe(tr, idMdf);
    if (inteiroMDFe(r, "id_st_mdf") != 1)
        recusaFluxoMDFe(QStringLiteral("Só é permitido calcular MDF-e com a situação ABERTO."));
    // The unloading city, when the NF-e have one.
    const QString docs = QStringLiteral(" from mov_mdf_doc md inner join mov_nf_comercio mc on (mc.id_nf_comercio = md.id_nf_comercio)"
                                        " where md.id_mdf = :id and exists (select 1 from mov_nfe nfe where nfe.id_nf_comercio ="
                                        " mc.id_nf_comercio)");
    const Params id = {{"id", idMdf}};
    if (scalarOr<int>(tr, QStringLiteral("select count(distinct mc.id_cidade_entrega)") + docs, id, 0) == 1)
        exec(tr,
             QStringLiteral("update mov_mdf set id_cidade_descarregamento = (select first 1 mc.id_cidade_entrega") + docs
                 + QStringLiteral(") where id_mdf = :id"),
             id);
    r = linhaMDFe(tr, idMdf);

    if (RetornaPastaRaizMDFe(tr).isEmpty())
        recusaFluxoMDFe(QStringLiteral("Faltou informar a Pasta para controle de MDF-e nos Parâmetros Gerais"));
    if (scalarOr<int>(tr, QStringLiteral("select count(*)") + docs, id, 0) == 0)
        recusaFluxoMDFe(QStringLiteral("Informe as NF-e vinculadas a este MDF-e"));
    if (scalarOr<int>(tr,
                      QStringLiteral("select count(distinct tc.sg_estado) from mov_mdf_doc md inner join mov_nf_comercio mc on"
                                     " (mc.id_nf_comercio = md.id_nf_comercio) inner join tab_cidade tc on"
                                     " (tc.id_cidade = mc.id_cidade_entrega) where md.id_mdf = :id"),
                      id, 0)
        > 1)
        recusaFluxoMDFe(QStringLiteral("Cada MDF-e pode ter apenas uma UF de descarregamento. Exclua desta MDF-e as NF-e de outras UF e"
                                       " emita um MDF-e separados para cada UF."));
    if (r["dt_emissao_mdf"].isNull() || r["dt_emissao_mdf"].asDate() != hoje)
        recusaFluxoMDFe(QStringLiteral("A data de emissão deve ser preenchida com a data de hoje!"), Icon::Error);
    if (inteiroMDFe(r, "id_condutor") == 0)
        recusaFluxoMDFe(QStringLiteral("Informe o Condutor do veículo"), Icon::Error);
    if (scalarOr<QString>(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :p"),
                          {{"p", inteiroMDFe(r, "id_condutor")}}, QString())
            .trimmed()
            .isEmpty())
        recusaFluxoMDFe(QStringLiteral("Favor informar o CPF no cadastro do Condutor"), Icon::Error);
    if (inteiroMDFe(r, "id_cidade_descarregamento") == 0)
        recusaFluxoMDFe(QStringLiteral("Informe a Cidade do Descarregamento na aba 2"), Icon::Error);
    if (scalarOr<QString>(tr,
                          QStringLiteral("select first 1 esc.tp_pessoa from cad_pessoa_efd efd inner join cad_pessoa esc on"
                                         " (esc.id_pessoa = efd.id_escritorio_contab) where efd.id_nossa_empresa = :e"
                                         " order by efd.id_pessoa_efd"),
                          {{"e", inteiroMDFe(r, "id_empresa")}}, QString())
            .trimmed()
        == QLatin1String("F"))
        recusaFluxoMDFe(QStringLiteral("O Escritório Contábil do Emitente deve ser do tipo Pessoa Júridica"), Icon::Error);

    // The unloading state, then the route.
    exec(tr,
         QStringLiteral("update mov_mdf set sg_estado_fim = (select tc.sg_estado from tab_cidade tc where tc.id_cidade ="
                        " mov_mdf.id_cidade_descarregamento) where id_mdf = :id"),
         id);
    AplicarRegraPercursoMDFe(tr, idMdf);

    // Totals, the carrier and the vehicle's data.
    AtualizarTotaisMDFe(tr, idMdf);
    const int transportadoras = scalarOr<int>(tr, QStringLiteral("select count(distinct mc.id_transportadora)") + docs, id, 0);
    if (transportadoras > 1)
        platform::ui::refuse(QStringLiteral("Não permite NF-e com transportadoras diferentes no mesmo MDF-e"), Icon::Warning, QString());
    if (transportadoras == 1)
        exec(tr,
             QStringLiteral("update mov_mdf set id_transportadora = (select first 1 mc.id_transportadora") + docs
                 + QStringLiteral(" and mc.id_transportadora is not null) where id_mdf = :id"),
             id);
    const Rows v = firstRow(tr,
                            QStringLiteral("select v.id_proprietario, v.id_tipo_carroceria, v.vl_tara_veiculo, v.id_tp_proprietario,"
                                           " v.sg_estado_licenciado from cad_veiculo v"
                                           " inner join tab_opcao_tabela rod on (rod.id_opcao_tabela = v.id_tipo_rodado)"
                                           " inner join tab_opcao_tabela car on (car.id_opcao_tabela = v.id_tipo_carroceria)"
                                           " where v.id_veiculo = :v"),
                            {{"v", inteiroMDFe(r, "id_veiculo")}});
    if (!v.eof())
        exec(tr,
             QStringLiteral("update mov_mdf set id_proprietario = coalesce(nullif(:prop, 0), id_proprietario),"
                            " id_tipo_carroceria = coalesce(nullif(:car, 0), id_tipo_carroceria),"
                            " vl_tara_veiculo = coalesce(nullif(:tara, 0), vl_tara_veiculo),"
                            " id_tp_proprietario = coalesce(nullif(:tp, 0), id_tp_proprietario),"
                            " sg_estado_licenciado = coalesce(nullif(trim(:uf), ''), sg_estado_licenciado) where id_mdf = :id"),
             {{"prop", v[0].value()}, {"car", v[1].value()}, {"tara", v[2].value()}, {"tp", v[3].value()}, {"uf", v[4].value()},
              {"id", idMdf}});

    GravarMovMDFe(tr, idMdf);
    situacaoMDFe(tr, idMdf, 2);
    if (scalarOr<int>(tr, QStringLiteral("select count(*) from mov_mdf_ciot where id_mdf = :id"), id, 0) == 0)
        return scalarOr<QString>(tr, QStringLiteral("select ds_aviso_ciot_mdfe from tab_parametro where id_parametro = 1"), {}, QString())
            .trimmed();
    return QString();
}

void NumerarMDFe(Transaction& tr, int idMdf)
{
    const Rows r = linhaMDFe(tr, idMdf);
    if (inteiroMDFe(r, "no_doc_mdf") != 0)
        return;
    const int empresa = inteiroMDFe(r, "id_empresa");
    const int linhas = scalarOr<int>(tr, QStringLiteral("select count(*) from tab_num_documento where id_empresa = :e and id_modelo_doc = 94"),
                                     {{"e", empresa}}, 0);
    if (linhas == 0)
        recusaFluxoMDFe(QStringLiteral("Favor informar o número do próximo MDF-e na Tabela de Numeração de Documentos"));
    if (linhas > 1)
        recusaFluxoMDFe(QStringLiteral("Não pode existir mais de uma numeração do MDF-e para cada Nossa Zodurad, na Tabela de Numeração"
                                       " de Documentos"));
    // Taken and advanced in one statement: another workstation numbering
    // at the same time waits for this one's commit and takes the next.
    const auto [numero, serie] = waitOutLockConflicts(*tr.database(), [&] {
        const Rows n = firstRow(tr,
                                QStringLiteral("update tab_num_documento set no_proximo_num = no_proximo_num + 1 where id_empresa = :e"
                                               " and id_modelo_doc = 94 returning old.no_proximo_num, ds_serie_nf"),
                                {{"e", empresa}});
        return std::make_pair(n[0].asInteger(), n[1].asString().trimmed());
    });
    if (scalarOr<int>(tr,
                      QStringLiteral("select count(*) from mov_mdf where id_empresa = :e and no_doc_mdf = :n and ds_serie_mdf = :s"
                                     " and id_mdf <> :id"),
                      {{"e", empresa}, {"n", numero}, {"s", serie}, {"id", idMdf}}, 0)
        > 0)
        recusaFluxoMDFe(QStringLiteral("Já existe um outro MDF-e deste emitente com a série %1 e o número %2.").arg(serie).arg(numero));
    exec(tr, QStringLiteral("update mov_mdf set no_doc_mdf = :n, ds_serie_mdf = :s where id_mdf = :id"),
         {{"n", numero}, {"s", serie}, {"id", idMdf}});
}

bool EmitirMDFe(Transaction& tr, int idMdf, const QDateTime& agora, QString* aviso)
{
    Rows r = linhaMDFe(tr, idMdf);
    if (inteiroMDFe(r, "id_st_mdf") == 1) {
        const QString avisoFechamento = FecharMDFe(tr, idMdf, agora.date());
        if (aviso)
            *aviso = avisoFechamento;
        r = linhaMDFe(tr, idMdf);
    }
    if (textoMDFe(r, "cd_chave_acesso_mdfe").isEmpty() && r["dt_emissao_mdf"].asDate() != agora.date()) {
        const QString hora = agora.time().toString(QStringLiteral("HH:mm:ss"));
        exec(tr,
             QStringLiteral("update mov_mdf set dt_emissao_mdf = :d, hr_emissao_mdf = :h, dt_prev_viagem = :d, hr_prev_viagem = :h"
                            " where id_mdf = :id"),
             {{"d", agora.date()}, {"h", QTime::fromString(hora, QStringLiteral("HH:mm:ss"))}, {"id", idMdf}});
    }
    NumerarMDFe(tr, idMdf);
    ValidarEmitenteMDFe(tr, inteiroMDFe(r, "id_empresa"));
    GerarChaveAcessoMDFe(tr, idMdf);
    r = linhaMDFe(tr, idMdf);
    if (textoMDFe(r, "cd_st_mdfe") == QLatin1String("100"))
        return ImprimirMDFe(tr, idMdf);
    GerarArquivoMDFe(tr, idMdf);
    return false;
}

void AbrirMDFe(Transaction& tr, int idMdf)
{
    const Rows r = linhaMDFe(tr, idMdf);
    if (inteiroMDFe(r, "id_st_mdf") != 2)
        recusaFluxoMDFe(QStringLiteral("Só é permitido abrir um MDF-e com a situação FECHADO."));
    const QString resposta = textoMDFe(r, "cd_st_mdfe");
    if (resposta == QLatin1String("100"))
        recusaFluxoMDFe(QStringLiteral("Este MDF-e já foi autorizado e não pode ser aberto para edição."));
    if (resposta.isEmpty() && pedidoEnviadoFluxoMDFe(r))
        recusaFluxoMDFe(QStringLiteral("A solicitação deste MDF-e foi enviada e aguarda a resposta: consulte a situação antes de"
                                       " abri-lo."));
    // A rejected request authorised nothing: its answer goes, so the next
    // "Imprimir" composes the key for the corrected data (same number and
    // numeric code) and waits for a new answer.
    if (!resposta.isEmpty())
        exec(tr,
             QStringLiteral("update mov_mdfe set cd_st_mdfe = null, cd_st_lote_mdfe = null, cd_st_recebto_mdfe = null,"
                            " no_recibo_mdfe = null, dh_recebto_mdfe = null, dh_processa_mdfe = null, dh_envio_mdfe = null"
                            " where id_mdf = :id"),
             {{"id", idMdf}});
    situacaoMDFe(tr, idMdf, 1);
}

QString EncerrarMDFe(Transaction& tr, int idMdf)
{
    if (inteiroMDFe(linhaMDFe(tr, idMdf), "id_st_mdf") != 3)
        recusaFluxoMDFe(QStringLiteral("Só é permitido encerrar um MDF-e com a situação IMPRESSO."));
    return GerarEncerramentoMDFe(tr, idMdf);
}

QString CancelarMDFe(Transaction& tr, int idMdf)
{
    if (inteiroMDFe(linhaMDFe(tr, idMdf), "id_st_mdf") != 3)
        recusaFluxoMDFe(QStringLiteral("Só é permitido cancelar um MDF-e com a situação IMPRESSO."));
    return GerarCancelamentoMDFe(tr, idMdf);
}

int IncluirCondutorMDFe(Transaction& tr, int idMdf, int idCondutor)
{
    if (inteiroMDFe(linhaMDFe(tr, idMdf), "id_st_mdf") != 3)
        recusaFluxoMDFe(QStringLiteral("Para incluir um Condutor o MDF-e deve estar na situação IMPRESSO"), Icon::Error);
    const Rows p = firstRow(tr, QStringLiteral("select nm_pesquisa, tp_pessoa, no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                            {{"id", idCondutor}});
    if (idCondutor == 0 || p.eof())
        recusaFluxoMDFe(QStringLiteral("Informe o Condutor"), Icon::Error);
    if (textoMDFe(p, "nm_pesquisa").size() < 2)
        recusaFluxoMDFe(QStringLiteral("O nome do condutor deve ter pelo menos 2 caracteres"), Icon::Error);
    if (textoMDFe(p, "tp_pessoa") != QLatin1String("F"))
        recusaFluxoMDFe(QStringLiteral("O Condutor deve ser Pessoa Física"), Icon::Error);
    if (textoMDFe(p, "no_cnpj_cpf").isEmpty())
        recusaFluxoMDFe(QStringLiteral("Informe o CPF no cadastro do Condutor"), Icon::Error);
    const int sequencia =
        scalarOr<int>(tr, QStringLiteral("select count(*) from mov_mdf_condutor where id_mdf = :id"), {{"id", idMdf}}, 0) + 1;
    exec(tr,
         QStringLiteral("insert into mov_mdf_condutor (id_mdf_condutor, id_mdf, id_condutor, no_seq_evento)"
                        " values (gen_id(GEN_MOV_MDF_CONDUTOR_ID, 1), :id, :c, :seq)"),
         {{"id", idMdf}, {"c", idCondutor}, {"seq", sequencia}});
    GerarInclusaoCondutorMDFe(tr, idMdf, idCondutor);
    return sequencia;
}

void RegistrarAutorizacaoMDFe(Transaction& tr, int idMdf, const QString& chave, const QString& protocolo)
{
    const Rows r = linhaMDFe(tr, idMdf);
    if (inteiroMDFe(r, "id_st_mdf") != 2)
        recusaFluxoMDFe(QStringLiteral("Só é permitido Registrar Autorização do MDF-e para documentos com a situação FECHADO"));
    const QString k = chave.trimmed();
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(k).hasMatch())
        recusaFluxoMDFe(QStringLiteral("A Chave de Acesso da NF-e está fora do padrão de 44 dígitos"));
    if (protocolo.trimmed().isEmpty())
        recusaFluxoMDFe(QStringLiteral("Informe o Protocolo de Autorização"));
    if (!ChaveAcessoValida(k) || k.mid(20, 2) != QLatin1String("58"))
        recusaFluxoMDFe(QStringLiteral("A chave de acesso do MDF-e deve ter 44 dígitos, o modelo 58 e o dígito verificador correto."));
    const QString cnpj = scalarOr<QString>(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :e"),
                                           {{"e", inteiroMDFe(r, "id_empresa")}}, QString())
                             .trimmed();
    if (k.mid(6, 14) != cnpj.rightJustified(14, QLatin1Char('0')))
        recusaFluxoMDFe(QStringLiteral("A chave de acesso não é de um MDF-e deste emitente."));
    // An MDF-e authorised elsewhere before this one was numbered takes the
    // key's series and number; a numbered one must be the key's.
    const int serieChave = k.mid(22, 3).toInt();
    const int numeroChave = k.mid(25, 9).toInt();
    const bool numerado = inteiroMDFe(r, "no_doc_mdf") != 0;
    if (numerado && (serieChave != textoMDFe(r, "ds_serie_mdf").toInt() || numeroChave != inteiroMDFe(r, "no_doc_mdf")))
        recusaFluxoMDFe(QStringLiteral("A série e o número da chave de acesso não são os deste MDF-e."));
    static const QRegularExpression quinze(QStringLiteral("^[0-9]{15}$"));
    if (!quinze.match(protocolo.trimmed()).hasMatch())
        recusaFluxoMDFe(QStringLiteral("O protocolo de autorização do MDF-e deve ter 15 dígitos."));
    if (!numerado) {
        const QString serie = QString::number(serieChave);
        if (scalarOr<int>(tr,
                          QStringLiteral("select count(*) from mov_mdf where id_empresa = :e and no_doc_mdf = :n"
                                         " and trim(ds_serie_mdf) = :s and id_mdf <> :id"),
                          {{"e", inteiroMDFe(r, "id_empresa")}, {"n", numeroChave}, {"s", serie}, {"id", idMdf}}, 0)
            > 0)
            recusaFluxoMDFe(QStringLiteral("Já existe um outro MDF-e deste emitente com a série %1 e o número %2.").arg(serie).arg(numeroChave));
        exec(tr, QStringLiteral("update mov_mdf set ds_serie_mdf = :s, no_doc_mdf = :n where id_mdf = :id"),
             {{"s", serie}, {"n", numeroChave}, {"id", idMdf}});
    }
    GravarMovMDFe(tr, idMdf);
    exec(tr,
         QStringLiteral("update mov_mdfe set cd_chave_acesso_mdfe = :k, no_cod_numerico_mdfe = :cod, no_protocolo_mdfe = :p,"
                        " cd_st_mdfe = '100', dh_processa_mdfe = ") + shared::agoraSql() + QStringLiteral(", dh_envio_mdfe = coalesce(dh_envio_mdfe,"
                        " ") + shared::agoraSql() + QStringLiteral(") where id_mdf = :id"),
         {{"k", QStringLiteral("MDFe") + k}, {"cod", k.mid(35, 8).toInt()}, {"p", protocolo.trimmed()}, {"id", idMdf}});
    situacaoMDFe(tr, idMdf, 3);
}

int IncluirNFeAutomatico(Transaction& tr, int idMdf, const QString& placa, const QDate& data)
{
    const int n = exec(tr,
                       QStringLiteral("insert into mov_mdf_doc (id_mdf_doc, id_mdf, id_nf_comercio)"
                                      " select gen_id(GEN_MOV_MDF_DOC_ID, 1), :id, mc.id_nf_comercio from mov_nf_comercio mc"
                                      " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                      " where mc.dt_emissao >= :data and mc.id_st_nf = 3 and tno.id_modelo_doc_fiscal = 55"
                                      " and upper(trim(mc.ds_placa_veiculo)) = :placa"
                                      " and not exists (select 1 from mov_mdf_doc d where d.id_nf_comercio = mc.id_nf_comercio)"),
                       {{"id", idMdf}, {"data", data}, {"placa", placa.trimmed().toUpper()}});
    AtualizarTotaisMDFe(tr, idMdf);
    return n;
}

namespace {

const char* const kNFeDisponiveisMDFe =
    " from mov_nf_comercio mc"
    " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
    " inner join mov_mdf mm on (mm.id_mdf = :id and mm.id_empresa = mc.id_empresa)"
    " left join cad_pessoa dest on (dest.id_pessoa = mc.id_destinatario_remetente)"
    " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
    " where mc.id_st_nf = 3 and tno.id_modelo_doc_fiscal = 55"
    " and exists (select 1 from mov_nfe nfe where nfe.id_nf_comercio = mc.id_nf_comercio)"
    " and not exists (select 1 from mov_mdf_doc d where d.id_nf_comercio = mc.id_nf_comercio)";

}  // namespace

std::vector<NFeDisponivelMDFe> NFeDisponiveisMDFe(Transaction& tr, int idMdf, const FiltroNFeMDFe& filtro)
{
    QString onde = QStringLiteral(" and not exists (select 1 from tab_estado te where te.sg_estado = tc.sg_estado and te.id_st_estado = 3)");
    platform::db::Params p{{"id", idMdf}};
    if (!filtro.placa.trimmed().isEmpty()) {
        onde += QStringLiteral(" and upper(trim(mc.ds_placa_veiculo)) = :placa");
        p.push_back({"placa", filtro.placa.trimmed().toUpper()});
    }
    if (filtro.de.isValid()) {
        onde += QStringLiteral(" and mc.dt_emissao >= :de");
        p.push_back({"de", filtro.de});
    }
    if (filtro.ate.isValid()) {
        onde += QStringLiteral(" and mc.dt_emissao <= :ate");
        p.push_back({"ate", filtro.ate});
    }
    std::vector<NFeDisponivelMDFe> l;
    for (Rows r = open(tr,
                       QStringLiteral("select mc.id_nf_comercio, mc.nr_nota_fiscal, mc.ds_serie_nf, mc.dt_emissao,"
                                      " dest.nm_pesquisa, tc.nm_cidade, tc.sg_estado, mc.ds_placa_veiculo")
                           + QLatin1String(kNFeDisponiveisMDFe) + onde
                           + QStringLiteral(" order by mc.dt_emissao desc, mc.ds_serie_nf desc, mc.nr_nota_fiscal desc"),
                       p);
         !r.eof(); r.next()) {
        NFeDisponivelMDFe n;
        n.idNfComercio = r[0].asInteger();
        n.numero = r[1].asString().trimmed();
        n.serie = r[2].asString().trimmed();
        n.emissao = r[3].isNull() ? QString() : r[3].asDate().toString(QStringLiteral("dd/MM/yyyy"));
        n.destinatario = r[4].asString().trimmed();
        n.cidade = r[5].isNull() ? QString() : r[5].asString().trimmed();
        n.uf = r[6].isNull() ? QString() : r[6].asString().trimmed();
        n.placa = r[7].asString().trimmed();
        l.push_back(n);
    }
    return l;
}

void VincularNFeMDFe(Transaction& tr, int idMdf, const std::vector<int>& ids)
{
    if (ids.empty())
        recusaFluxoMDFe(QStringLiteral("Não foi informando nenhuma NF-e!"));
    for (int id : ids) {
        if (scalarOr<int>(tr, QStringLiteral("select count(*)") + QLatin1String(kNFeDisponiveisMDFe) + QStringLiteral(" and mc.id_nf_comercio = :nf"),
                          {{"id", idMdf}, {"nf", id}}, 0)
            == 0)
            recusaFluxoMDFe(QStringLiteral("A NF-e %1 não pode ser vinculada a este MDF-e.")
                                .arg(scalarOr<QString>(tr, QStringLiteral("select nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = :nf"),
                                                       {{"nf", id}}, QString::number(id))));
        exec(tr, QStringLiteral("insert into mov_mdf_doc (id_mdf_doc, id_mdf, id_nf_comercio) values (gen_id(GEN_MOV_MDF_DOC_ID, 1), :id, :nf)"),
             {{"id", idMdf}, {"nf", id}});
    }
    AtualizarTotaisMDFe(tr, idMdf);
}

void IncluirCIOTMDFe(Transaction& tr, int idMdf, const QString& numero, int idTomador)
{
    const QString ciot = numero.trimmed();
    if (ciot.isEmpty())
        recusaFluxoMDFe(QStringLiteral("Número do CIOT"), Icon::Error);
    if (ciot.size() > 12)
        recusaFluxoMDFe(QStringLiteral("O número do CIOT deve ter até 12 caracteres."));
    if (idTomador == 0)
        recusaFluxoMDFe(QStringLiteral("Tomador do Serviço"), Icon::Error);
    // The manifest carries a CPF (11 digits) or a CNPJ (14).
    const QString documento = SomenteNumerosNFe(
        scalarOr<QString>(tr, QStringLiteral("select no_cnpj_cpf from cad_pessoa where id_pessoa = :p"), {{"p", idTomador}}, QString()));
    if (documento.size() != 11 && documento.size() != 14)
        recusaFluxoMDFe(QStringLiteral("O tomador precisa ter o CPF/CNPJ cadastrado"), Icon::Error);
    exec(tr,
         QStringLiteral("insert into mov_mdf_ciot (id_mdf_ciot, id_mdf, ds_numero_ciot, id_tomador_servico)"
                        " values (gen_id(GEN_MOV_MDF_CIOT_ID, 1), :id, :ciot, :tomador)"),
         {{"id", idMdf}, {"ciot", ciot}, {"tomador", idTomador}});
}

int AtualizarSituacaoMDFe(Transaction& tr, int idMdf)
{
    const Rows r = linhaMDFe(tr, idMdf);
    const int situacao = inteiroMDFe(r, "id_st_mdf");
    const QString aut = textoMDFe(r, "cd_st_mdfe");
    const QString enc = textoMDFe(r, "cd_st_enc_mdfe");
    const QString can = textoMDFe(r, "cd_st_can_mdfe");
    if (aut == QLatin1String("100") && situacao == 2) {
        situacaoMDFe(tr, idMdf, 3);
        return 3;
    }
    if (situacao == 3 && can == QLatin1String("135")) {
        situacaoMDFe(tr, idMdf, 4);
        // The NF-e become free for another MDF-e.
        exec(tr, QStringLiteral("delete from mov_mdf_doc where id_mdf = :id"), {{"id", idMdf}});
        return 4;
    }
    if (situacao == 3 && enc == QLatin1String("135") && can.isEmpty()) {
        situacaoMDFe(tr, idMdf, 5);
        return 5;
    }
    return situacao;
}

QString SqlPesquisaMDFe(const FiltroMDFe& f, Params& parametros)
{
    QStringList condicoes;
    parametros.clear();
    if (f.emissao.isValid()) {
        condicoes << QStringLiteral("DT_EMISSAO_MDF = :emissao");
        parametros.push_back({QStringLiteral("emissao"), f.emissao});
    }
    if (!f.serie.trimmed().isEmpty()) {
        // A series longer than the column's three characters finds nothing.
        const QString serie = f.serie.trimmed().toUpper();
        condicoes << (serie.size() <= 3 ? QStringLiteral("upper(DS_SERIE_MDF) = :serie") : QStringLiteral("1 = 0"));
        if (serie.size() <= 3)
            parametros.push_back({QStringLiteral("serie"), serie});
    }
    if (!f.numero.trimmed().isEmpty()) {
        bool ok = false;
        const int numero = f.numero.trimmed().toInt(&ok);
        // A number that is not one finds nothing.
        condicoes << (ok ? QStringLiteral("NO_DOC_MDF = :numero") : QStringLiteral("1 = 0"));
        if (ok)
            parametros.push_back({QStringLiteral("numero"), numero});
    }
    if (f.idVeiculo != 0) {
        condicoes << QStringLiteral("ID_VEICULO = :veiculo");
        parametros.push_back({QStringLiteral("veiculo"), f.idVeiculo});
    }
    if (f.situacao >= 1 && f.situacao <= 5) {
        condicoes << QStringLiteral("ID_ST_MDF = :situacao");
        parametros.push_back({QStringLiteral("situacao"), f.situacao});
    }
    return QStringLiteral("select * from mov_mdf") + (condicoes.isEmpty() ? QString() : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")))
           + QStringLiteral(" order by DT_EMISSAO_MDF, DS_SERIE_MDF, NO_DOC_MDF");
}

}  // namespace exchange
