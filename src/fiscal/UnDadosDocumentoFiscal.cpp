#include "fiscal/UnDadosDocumentoFiscal.h"

#include "fiscal/UnMotorFiscal.h"
#include "fiscal/UnTextoXML.h"
#include "fiscal/UnTributosAproximados.h"
#include "fiscal/UnValidacoesDestinatario.h"
#include "fiscal/UnValidacoesDocumento.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnTexto.h"

namespace fiscal {

namespace {

using platform::db::Params;
using platform::db::Rows;
using platform::ui::Icon;
using platform::ui::refuse;

const QString kSimFiscal = QStringLiteral("S");

Params pessoaFiscal(int id) { return {{QStringLiteral("p"), id}}; }

}  // namespace

bool EmitenteNFSe(platform::db::Transaction& tr, int idEmpresa)
{
    return platform::db::scalarOr<QString>(tr, QStringLiteral("select st_emitente_nfse from cad_pessoa where id_pessoa = :p"),
                                           pessoaFiscal(idEmpresa), QString())
           == kSimFiscal;
}

QString EnviarNFeTransportadora(platform::db::Transaction& tr)
{
    return platform::db::scalarOr<QString>(
        tr, QStringLiteral("select st_enviar_nfe_transp from tab_parametro where id_parametro = 1"), {}, QString());
}

QString RetornaEmailsNFe(platform::db::Transaction& tr, int idPessoa)
{
    Rows q = platform::db::open(tr,
                                QStringLiteral("select nm_e_mail from cad_contato_pessoa where id_pessoa = :p"
                                               " and st_email_nfe = 'S' and coalesce(trim(nm_e_mail), '') <> ''"
                                               " order by id_contato_pessoa"),
                                pessoaFiscal(idPessoa));
    QStringList emails;
    for (; !q.eof(); q.next())
        emails << q[0].asString().trimmed();
    return emails.join(QLatin1Char(';'));
}

int RetornaRegimeTributarioFederal(platform::db::Transaction& tr, int idPessoa)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(id_regime_tributario_federal, 0) from cad_pessoa where id_pessoa = :p"),
        pessoaFiscal(idPessoa), 0);
}

void ValidarFormaPagtoNFe(platform::db::Transaction& tr, int idNfComercio)
{
    const Params id{{QStringLiteral("id"), idNfComercio}};
    // An installment without the NF-e payment code is told before the
    // document's own payment form. One with no payment form at all (a
    // capture leaves none for an XML form it does not know) is told as
    // that: the form is chosen on the installment, on "5.Pagamentos".
    Rows q = platform::db::open(tr,
                                QStringLiteral("select first 1 mf.no_documento, ftp.id_tp_pagto from mov_financeiro mf"
                                               " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                               " where mf.id_nf_comercio = :id and ftp.id_tp_pagto_nfe is null"
                                               " order by mf.no_documento"),
                                id);
    if (!q.eof() && q[1].isNull())
        refuse(QStringLiteral("Faltou informar a Forma de Pagto da parcela ") + q[0].asString().trimmed()
               + QStringLiteral(": escolha-a na parcela, na aba \"5.Pagamentos\" do documento, e salve a parcela."));
    if (!q.eof())
        refuse(QStringLiteral("Faltou informar a Forma de Pagto p/ NFe para a parcela ") + q[0].asString().trimmed()
               + QStringLiteral(", cadastrado na Tabela de Formas de Pagamento"));
    Rows doc = platform::db::open(tr,
                                  QStringLiteral("select ftp.id_tp_pagto from mov_nf_comercio mc left join fix_tp_pagto ftp"
                                                 " on (ftp.id_tp_pagto = mc.id_tp_pagto) where mc.id_nf_comercio = :id"
                                                 " and ftp.id_tp_pagto_nfe is null"),
                                  id);
    if (!doc.eof() && doc[0].isNull())
        refuse(QStringLiteral("Faltou informar a Forma de Pagto do documento, na aba \"5.Pagamentos\"."));
    if (!doc.eof())
        refuse(QStringLiteral("Faltou informar a Forma de Pagto p/ NFe do documento, cadastrado na Tabela de Formas de"
                              " Pagamento"));
}

QString MontarInformacoesNFSe(platform::db::Transaction& tr, int idNfComercio)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select mc.tx_obs_nf, mc.tx_msg_fisco, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento,"
                       " cep.nm_bairro, tc.nm_cidade, tc.sg_estado, nfse.ds_link_nfse from mov_nf_comercio mc"
                       " left join cad_end_pessoa cep on (cep.id_end_pessoa = mc.id_end_entrega)"
                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " left join mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio)"
                       " where mc.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    if (q.eof())
        return {};
    auto parte = [&](int i) { return TratarTextoXML(q[i].asString().simplified()); };
    QStringList endereco;
    for (int i = 2; i <= 7; ++i)
        if (const QString p = parte(i); !p.isEmpty())
            endereco << p;
    QStringList adicionais;
    if (const QString fisco = parte(1); !fisco.isEmpty())
        adicionais << fisco;
    if (!endereco.isEmpty())
        adicionais << QStringLiteral("Entrega: ") + endereco.join(QStringLiteral(", "));
    QString texto = parte(0);
    if (!adicionais.isEmpty())
        texto += QStringLiteral("; Dados Adic.: ") + adicionais.join(QStringLiteral(" "));
    texto += QStringLiteral("; Link:") + parte(8);
    if (texto.length() > 255) {
        platform::ui::messageBox(QStringLiteral("Esta NFS-e não poderá ser impressa. O campo de Outras Informações da NFS-e"
                                                " ultrapassou o limite de 255 caracteres. Altere o texto de Informações"
                                                " Adicionais na aba 1 reduzindo ")
                                     + QString::number(texto.length() - 255)
                                     + QStringLiteral(" caracteres e tente novamente."),
                                 Icon::Warning);
        return {};
    }
    return texto;
}

bool ChaveAcessoNFeValida(const QString& chave) { return chave.length() == 44 && !ContemNaoNumerico(chave); }

bool RegistroSuframaValido(const QString& registro) { return registro.isEmpty() || registro.length() == 8 || registro.length() == 9; }

ResultadoDadosFiscais ValidaDadosDocumentoFiscal(platform::db::Transaction& tr, int idNfComercio, bool xmlImportado,
                                                 const QDate& hoje, DecisoesCalculo& decisoes)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral(
            "select coalesce(tno.id_modelo_doc_fiscal, 0), tno.st_nota_empresa, tno.st_imprime_nota, tno.nm_cfop,"
            " tno.st_sped_fiscal, tno.st_sped_pis_cofins, coalesce(tno.id_indic_pres_comprador, 0),"
            " coalesce(tno.id_indic_intermediador, 0), tno.no_cnpj_intermediador, tno.nm_usuario_intermediador,"
            " tno.st_calcular_impostos, tno.st_somar_icms, tno.cd_cfop, coalesce(tno.id_finalidade_nfe, 0),"
            " coalesce(mc.id_empresa, 0), coalesce(mc.id_destinatario_remetente, 0), coalesce(mc.id_modelo_doc_fiscal, 0),"
            " coalesce(mc.id_tp_mov_estoque, 0), mc.cd_chave_acesso_nfe, coalesce(mc.id_transportadora, 0), mc.ds_di,"
            " mc.dt_di, mc.nm_local_desembaraco, mc.sg_estado_desembaraco, coalesce(mc.id_via_transp_imp, 0),"
            " coalesce(mc.id_intermedio_imp, 0), mc.dt_desembaraco, mc.ds_local_embarque, mc.sg_estado_embarque,"
            " coalesce(mc.id_end_faturamento, 0), coalesce(mc.id_end_entrega, 0)"
            " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
            " where mc.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    ResultadoDadosFiscais r;
    if (q.eof())
        return r;
    auto texto = [&](int i) { return q[i].asString().trimmed(); };
    const int modelo = q[0].asInteger();
    const int empresa = q[14].asInteger();
    const int cliente = q[15].asInteger();
    const int finalidade = q[13].asInteger();
    const int mov = q[17].asInteger();
    const bool saida = mov == 2 || mov == 4 || mov == 6;
    const QString chave = texto(18);
    const QString cfop = texto(12);
    const bool importacao = q[11].asString() == kSimFiscal;
    r.iIdRegimeTributarioEmpresa = platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(id_regime_tributario, 0) from cad_pessoa where id_pessoa = :p"),
        pessoaFiscal(empresa), 0);
    r.sST_IMPRIME_NOTA = q[1].asString();

    if (modelo == 55) {
        const QString categoria = platform::db::scalarOr<QString>(
            tr, QStringLiteral("select ct_categoria from cad_pessoa where id_pessoa = :p"), pessoaFiscal(cliente), QString());
        if ((q[16].asInteger() == 55 && finalidade == -264 && saida && categoria == QStringLiteral("C"))
            || (q[16].asInteger() == 99 && saida)) {
            if (const QString aviso = VerificaTabelaIBPT(tr, hoje); !aviso.isEmpty())
                decisoes.avisar(aviso, Icon::Warning);
        }
        const bool imprime = q[2].asString() == kSimFiscal;
        if (q[1].asString() == kSimFiscal && imprime && texto(3).isEmpty())
            refuse(QStringLiteral("Informe a Descrição da Natureza de Operação."));
        if ((q[4].asString() == kSimFiscal || q[5].asString() == kSimFiscal) && q[2].asString() == QStringLiteral("N")
            && chave.isEmpty()
            && !decisoes.perguntar(
                QStringLiteral("Não foi informada a Chave de Acesso da NF-e na aba de Dados Adicionais. Deseja continuar?"),
                Icon::Warning))
            throw platform::SilentAbort();
        if (finalidade == -265 || finalidade == -292) {
            if (chave.isEmpty())
                refuse(QStringLiteral("Não foi informada a Chave de Acesso da NF-e na aba 8.Dados Adicionais"), Icon::Error);
            if (!ChaveAcessoNFeValida(chave))
                refuse(QStringLiteral("A Chave de Acesso da NF-e na aba 8.Dados Adicionais está fora do padrão de 44 dígitos"),
                       Icon::Error);
        }
        if (q[6].asInteger() == 0 && imprime)
            refuse(QStringLiteral("Informe o Indicador de Presença do Comprador na Natureza de Operação na aba 1. Dados"
                                  " Gerais."),
                   Icon::Error);
        if (q[7].asInteger() == -450) {
            if (texto(8).isEmpty())
                refuse(QStringLiteral("Informe o CNPJ do Intermediador na Natureza de Operação, na aba 1 Dados Gerais"),
                       Icon::Error);
            if (texto(9).isEmpty())
                refuse(QStringLiteral("Informe o Nome do usuário no Intermediador na Natureza de Operação, na aba 1 Dados"
                                      " Gerais"),
                       Icon::Error);
        }
        if (r.iIdRegimeTributarioEmpresa == 0)
            // The NF-e's regime is the one of the company's NF-e options, not
            // the federal regime of "(2B) Tributação".
            refuse(QStringLiteral("Informe o Regime Tributário da Nossa Zodurad: Pessoas, aba \"(3E) Nossa empresa\","
                                  " \"Opções para NF-e (Comércio)\", campo \"Regime Tributário\"."));
        Rows e = platform::db::open(tr, QStringLiteral("select no_insc_municipal, cd_cnae_fiscal from cad_pessoa where id_pessoa = :p"),
                                    pessoaFiscal(empresa));
        if (!e.eof() && !e[0].asString().trimmed().isEmpty() && e[1].asString().trimmed().isEmpty())
            refuse(QStringLiteral("Informe o CNAE da Nossa Zodurad. Esta informação é necessária quando a empresa tem Inscrição"
                                  " Municipal. Consulte o CNAE no cartão do CNPJ da sua empresa pelo site da Receita"
                                  " Federal."));
        Rows c = platform::db::open(
            tr,
            QStringLiteral("select cp.no_reg_suframa, cp.tp_pessoa, te.id_pais, tp.cd_pais, coalesce(te.id_st_estado, 0)"
                           " from cad_pessoa cp left join cad_end_pessoa cep on (cep.id_pessoa = cp.id_pessoa and cep.st_fatura = 'S')"
                           " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                           " left join tab_estado te on (te.sg_estado = tc.sg_estado)"
                           " left join tab_pais tp on (tp.id_pais = te.id_pais) where cp.id_pessoa = :p"
                           " order by cep.id_end_pessoa"),
            pessoaFiscal(cliente));
        if (!c.eof()) {
            if (!RegistroSuframaValido(c[0].asString().trimmed()))
                refuse(QStringLiteral("O Nº Registro SUFRAMA do Remetente / Destinatário é inválido."));
            if (c[2].isNull() || c[2].asInteger() == 0)
                refuse(QStringLiteral("Informe o País do endereço de faturamento de Destinatário."));
            if (c[3].asString().trimmed().isEmpty())
                refuse(QStringLiteral("Informe o Código do Bacen do País do Destinatário."));
            if (c[4].asInteger() == 3 && c[1].asString().trimmed() == QStringLiteral("F"))
                refuse(QStringLiteral("Não são permitidas operações com exterior de/para pessoa física."));
        }
        const int transportadora = q[19].asInteger();
        if (transportadora > 0) {
            if (EnderecoPessoaPorTipo(tr, transportadora, QStringLiteral("ST_FATURA")) == 0)
                refuse(QStringLiteral("Faltou informar o endereço de faturamento da transportadora"));
            if (EnviarNFeTransportadora(tr) == kSimFiscal && RetornaEmailsNFe(tr, transportadora).isEmpty())
                decisoes.avisar(QStringLiteral("A transportadora não receberá a cópia da NF-e pois não foi informado o e-mail"
                                               " para NF-e nas Informações para Contato da Transportadora"),
                                Icon::Warning);
        }
        if (importacao
            && (texto(20).isEmpty() || q[21].isNull() || texto(22).isEmpty() || texto(23).isEmpty() || q[24].asInteger() == 0
                || q[25].asInteger() == 0 || q[26].isNull()))
            refuse(QStringLiteral("Informe os dados da Importação na aba de Dados Adicionais."));
        if (cfop.startsWith(QLatin1Char('7')) && (texto(27).isEmpty() || texto(28).isEmpty()))
            refuse(QStringLiteral("Informe os dados da Exportação na aba de Dados Adicionais."));
        if ((cfop == QStringLiteral("3503") || cfop == QStringLiteral("7501")) && finalidade != -265
            && r.sST_IMPRIME_NOTA == kSimFiscal)
            decisoes.avisar(QStringLiteral("AVISO: Alguns Estados exigem a indicação do RE para este tipo de operação.Se a"
                                           " NF-e for rejeitada pelo motivo 340 preencha o Nº Registro de Exportação pelo"
                                           " botão Exportação da aba 8."),
                            Icon::Warning);
        ValidarFormaPagtoNFe(tr, idNfComercio);
        if (finalidade == -265)
            ValidaNFeComplementar(tr, idNfComercio);
    }

    if (modelo == 99) {
        if (!EmitenteNFSe(tr, empresa))
            refuse(QStringLiteral("Esta empresa não é emitente de NFs-e. Marque \"Zodurad Emitente de NFS-e\" na página"
                                  " (3E) Nossa empresa do seu cadastro, em Pessoas > Pessoas."));
        const bool clienteJuridico =
            platform::db::scalarOr<QString>(tr, QStringLiteral("select tp_pessoa from cad_pessoa where id_pessoa = :p"),
                                            pessoaFiscal(cliente), QString())
                .trimmed()
            == QStringLiteral("J");
        auto retencaoCidade = [&](int endereco) {
            return platform::db::open(tr,
                                      QStringLiteral("select tc.po_retencao_iss, tc.nm_cidade from cad_end_pessoa cep"
                                                     " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                                     " where cep.id_end_pessoa = :e"),
                                      {{QStringLiteral("e"), endereco}});
        };
        if (q[29].asInteger() != 0 && clienteJuridico) {
            Rows c = retencaoCidade(q[29].asInteger());
            if (!c.eof() && c[0].isNull())
                refuse(QStringLiteral("Não foi informada a Alíquota de Retenção do ISS da cidade ") + c[1].asString().trimmed()
                       + QStringLiteral(". Informe-a no cadastro de Cidades, campo \"Retenção do ISS\" (0 quando o ISS não é "
                                        "retido nesta cidade)."));
        }
        const int municipioEmpresa = platform::db::scalarOr<int>(
            tr,
            QStringLiteral("select first 1 coalesce(tc.cd_municipio, 0) from cad_end_pessoa cep inner join tab_cidade tc"
                           " on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :p and cep.st_fatura = 'S'"
                           " order by cep.id_end_pessoa"),
            pessoaFiscal(empresa), 0);
        if ((municipioEmpresa == 4100400 || municipioEmpresa == 4119905) && q[30].asInteger() != 0) {
            Rows c = retencaoCidade(q[30].asInteger());
            if (!c.eof() && (c[0].isNull() || c[0].asDecimal().isZero()))
                refuse(QStringLiteral("Faltou informar a Alíquota de Retenção do ISS do município de entrega dos serviços: no "
                                      "cadastro de Cidades, campo \"Retenção do ISS\"."),
                       Icon::Error);
        }
        // The other information must fit the NFS-e of this city; the
        // routine has told what to cut.
        if (municipioEmpresa == 4100400 && MontarInformacoesNFSe(tr, idNfComercio).isEmpty())
            throw platform::SilentAbort();
        if (platform::db::scalarOr<int>(tr,
                                        QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = :id"),
                                        {{QStringLiteral("id"), idNfComercio}}, 0)
            == 0)
            refuse(QStringLiteral("Não foram informados os serviços desta NFS-e"), Icon::Error);
        if (platform::db::scalarOr<QString>(tr,
                                            QStringLiteral("select nm_caminho_raiz_nfse from tab_parametro where id_parametro = 1"),
                                            {}, QString())
                .trimmed()
                .isEmpty())
            refuse(QStringLiteral("Faltou informar a Pasta para Controle de NFS-e nas Configurações Gerais.\rOs menus ficam "
                                  "bloqueados com a operação aberta: feche a operação e abra Arquivo > Configurações Gerais."),
                   Icon::Error);
        if (q[10].asString() == kSimFiscal && RetornaRegimeTributarioFederal(tr, cliente) == 0)
            refuse(QStringLiteral("Faltou informar o Regime Tributário Federal na aba de Tributação, no cadastro do cliente."),
                   Icon::Error);
    }

    if ((modelo == 55 || modelo == 99) && !xmlImportado) {
        const QString email = platform::db::scalarOr<QString>(
                                  tr,
                                  QStringLiteral("select first 1 nm_e_mail from cad_contato_pessoa where id_pessoa = :p"
                                                 " and st_email_nfe = 'S' order by id_contato_pessoa"),
                                  pessoaFiscal(cliente), QString())
                                  .trimmed();
        if (modelo == 55 && r.sST_IMPRIME_NOTA == kSimFiscal && !importacao) {
            const QString semEmail =
                QStringLiteral("A NF-e não será enviada automaticamente para o destinatário pois não foi informado um e-mail válido.");
            if (email.isEmpty())
                decisoes.avisar(semEmail, Icon::Warning);
            else if (!EmailValido(email))
                refuse(semEmail, Icon::Error);
            else if (VerificaEnderecosEmail(email) == QStringLiteral("ERRO"))
                refuse(QStringLiteral("Corrigir, pois o e-mail p/ NF-e deste Remetente / Destinatário não é válido."), Icon::Error);
        }
        if (modelo == 99 && !email.isEmpty()) {
            if (!EmailValido(email))
                refuse(QStringLiteral("A NFS-e não será enviada automaticamente para o destinatário pois não foi informado um"
                                      " e-mail válido."),
                       Icon::Error);
            if (VerificaEnderecosEmail(email) == QStringLiteral("ERRO"))
                refuse(QStringLiteral("Corrigir, pois existe algum e-mail inválido."), Icon::Error);
        }
    }
    return r;
}

}  // namespace fiscal
