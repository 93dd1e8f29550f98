#include "fiscal/UnValidacoesDestinatario.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnTexto.h"
#include "shared/UnValidaDocumento.h"

namespace fiscal {

namespace {

using platform::db::Params;
using platform::db::Rows;
using platform::ui::Icon;
using platform::ui::refuse;

const QString kSimDest = QStringLiteral("S");

Params pessoaDest(int id) { return {{QStringLiteral("p"), id}}; }

int contaDest(platform::db::Transaction& tr, const QString& sql, const Params& params)
{
    return platform::db::scalarOr<int>(tr, sql, params, 0);
}

QString textoDest(platform::db::Transaction& tr, const QString& sql, const Params& params)
{
    return platform::db::scalarOr<QString>(tr, sql, params, QString());
}

}  // namespace

bool VerificaPessoaNossaEmpresa(platform::db::Transaction& tr, int idPessoa)
{
    return contaDest(tr, QStringLiteral("select count(*) from cad_pessoa where id_pessoa = :p and ct_empresa = 'S'"),
                     pessoaDest(idPessoa))
           > 0;
}

void ValidaNossaEmpresa(platform::db::Transaction& tr, int idDestinatario, int idEmpresa)
{
    const int vinculo = platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(id_empresa, 0) from cad_pessoa where id_pessoa = :p"), pessoaDest(idDestinatario), 0);
    if (vinculo != 0 && vinculo != idEmpresa && VerificaPessoaNossaEmpresa(tr, vinculo))
        refuse(QStringLiteral("A Nossa Zodurad não pode ser diferente da informada no cadastro do Remetente / Destinatário."));
    Rows e = platform::db::open(tr, QStringLiteral("select tp_pessoa, no_cnpj_cpf from cad_pessoa where id_pessoa = :p"),
                                pessoaDest(idEmpresa));
    if (e.eof() || e[0].asString() != QStringLiteral("J"))
        refuse(QStringLiteral("A Nossa Zodurad deve ser do tipo Pessoa Jurídica."));
    if (e[1].asString().trimmed().isEmpty())
        refuse(QStringLiteral("Faltou informar o CNPJ da Nossa Zodurad."));
}

void ValidaDadosDestinatario(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje, DecisoesCalculo& decisoes)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select tno.st_exigir_cnpj_cpf, tno.st_exigir_ie_rg, tno.st_exigir_fone, tno.st_exigir_email,"
                       " tno.st_exigir_dt_nascimento, tno.st_exigir_end_entrega, tno.st_exigir_end_cobranca,"
                       " tno.st_exigir_transportadora, tno.st_exigir_tp_pagto, tno.st_exigir_fase,"
                       " tno.st_exige_credito_valido, tno.st_exigir_regiao_1, tno.st_exigir_regiao_2,"
                       " tno.st_avisa_credito_vencido, coalesce(mc.id_transportadora, 0), coalesce(mc.id_tp_pagto, 0),"
                       " coalesce(mc.id_situacao_orcamento, 0), coalesce(mc.id_destinatario_remetente, 0),"
                       " cp.no_cnpj_cpf, cp.ct_contribuinte_icms, cp.no_ie_rg, cp.tp_pessoa, cp.dt_nascimento,"
                       " cp.dt_validade_credito, coalesce(cp.id_regiao_venda, 0), coalesce(cp.id_regiao_venda2, 0)"
                       " from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " left join cad_pessoa cp on (cp.id_pessoa = mc.id_destinatario_remetente)"
                       " where mc.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    if (q.eof())
        return;
    auto flag = [&](int i) { return q[i].asString() == kSimDest; };
    auto vazio = [&](int i) { return q[i].asString().trimmed().isEmpty(); };
    const int pessoa = q[17].asInteger();
    auto primeiro = [&](const QString& sql) { return textoDest(tr, sql, pessoaDest(pessoa)).trimmed(); };
    const QString fone =
        primeiro(QStringLiteral("select first 1 no_fone from cad_contato_pessoa where id_pessoa = :p and st_fone_principal = 'S'"));
    const QString email = primeiro(
        QStringLiteral("select first 1 nm_e_mail from cad_contato_pessoa where id_pessoa = :p and st_email_principal = 'S'"));
    const QString ruaEntrega = primeiro(
        QStringLiteral("select first 1 nm_logradouro from cad_end_pessoa where id_pessoa = :p and st_entrega = 'S'"));
    const QString ruaCobranca = primeiro(
        QStringLiteral("select first 1 nm_logradouro from cad_end_pessoa where id_pessoa = :p and st_cobranca = 'S'"));
    const QDate validade = q[23].isNull() ? QDate() : q[23].asDate();
    const bool creditoVencido = validade.isValid() && hoje > validade;

    const std::pair<bool, const char*> condicoes[] = {
        {flag(0) && vazio(18), "Informe o CNPJ / CPF do Remetente / Destinatário"},
        {vazio(19), "Informe se o Remetente / Destinatário é ou não Contribuinte, na aba de Tributação."},
        {flag(1) && vazio(20) && q[19].asString() == kSimDest, "Informe a IE / RG do Remetente / Destinatário"},
        {flag(2) && fone.isEmpty(), "Informe o Fone Principal do Remetente / Destinatário"},
        {flag(3) && email.isEmpty(), "Informe o E-mail Principal do Remetente / Destinatário"},
        {flag(4) && q[21].asString() == QStringLiteral("F") && q[22].isNull(),
         "Informe a Data de Nascimento do Remetente / Destinatário"},
        {flag(5) && ruaEntrega.isEmpty(), "Informe o Endereço de Entrega do Remetente / Destinatário"},
        {flag(6) && ruaCobranca.isEmpty(), "Informe o Endereço de Cobrança do Remetente / Destinatário"},
        {flag(7) && q[14].asInteger() == 0, "Informe a Transportadora"},
        {flag(8) && q[15].asInteger() == 0, "Informe a Forma de Pagto na aba 5 (Pagamentos)"},
        {flag(9) && q[16].asInteger() == 0, "Informe a Fase do Processo Comercial na aba 7"},
        {flag(10) && creditoVencido && !PagamentoGarantidoOperacao(tr, idNfComercio),
         "Para que esta operação seja realizada é obrigatório que a Situação de Crédito do remetente/destinatário esteja"
         " dentro do prazo de validade. Verifique no cadastro da pessoa."},
        {flag(11) && q[24].asInteger() == 0,
         "Para esta natureza de operação é obrigatório informar a Região 1 no cadastro do Remetente/Destinatário"},
        {flag(12) && q[25].asInteger() == 0,
         "Para esta natureza de operação é obrigatório informar a Região 2 no cadastro do Remetente/Destinatário"},
    };
    bool falhou = false;
    for (const auto& [falha, mensagem] : condicoes)
        if (falha) {
            falhou = true;
            platform::ui::messageBox(QString::fromUtf8(mensagem), Icon::Warning);
        }
    if (falhou)
        throw platform::SilentAbort();
    if (flag(13) && creditoVencido)
        decisoes.avisar(QStringLiteral("A Situação de Crédito do remetente/destinatário precisa ser atualizada. Verifique"
                                       " no cadastro da pessoa."),
                        Icon::Warning);
}

bool PagamentoGarantidoOperacao(platform::db::Transaction& tr, int idNfComercio)
{
    const bool propriaGarantida =
        platform::db::scalarOr<QString>(tr,
                                        QStringLiteral("select ftp.st_pagto_garantido from mov_nf_comercio mc"
                                                       " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto)"
                                                       " where mc.id_nf_comercio = :id"),
                                        {{QStringLiteral("id"), idNfComercio}}, QString())
        == kSimDest;
    // The installments grouped by the guaranteed flag of their payment type.
    Rows grupos = platform::db::open(tr,
                                     QStringLiteral("select ftp.st_pagto_garantido, count(mf.id_financeiro) from mov_financeiro mf"
                                                    " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
                                                    " where mf.id_nf_comercio = :id group by ftp.st_pagto_garantido"),
                                     {{QStringLiteral("id"), idNfComercio}});
    if (grupos.eof())
        return propriaGarantida;
    const bool soGarantidas = grupos[0].asString() == kSimDest;
    grupos.next();
    return grupos.eof() && soGarantidas && propriaGarantida;
}

int EnderecoPessoaPorTipo(platform::db::Transaction& tr, int idPessoa, const QString& coluna)
{
    // Only the three address kinds reach the statement.
    static const QStringList colunas{QStringLiteral("ST_FATURA"), QStringLiteral("ST_ENTREGA"), QStringLiteral("ST_COBRANCA")};
    const QString c = coluna.toUpper();
    if (!colunas.contains(c))
        return 0;
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :p and %1 = 'S' order by id_end_pessoa")
            .arg(c),
        pessoaDest(idPessoa), 0);
}

QString RetornaUFEnderecoPessoa(platform::db::Transaction& tr, int idPessoa, int idOutra, const QString& erroPadrao)
{
    if (idPessoa == 0)
        refuse(erroPadrao + QLatin1Char('\n') + QStringLiteral("Documento sem Emitente/Destinatário."), Icon::Error);
    const QString sql = QStringLiteral("select first 1 tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc"
                                       " on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :p order by cep.id_end_pessoa");
    for (int p : {idPessoa, idOutra}) {
        if (contaDest(tr, QStringLiteral("select count(*) from cad_end_pessoa where id_pessoa = :p"), pessoaDest(p)) > 0)
            return textoDest(tr, sql, pessoaDest(p)).trimmed();
    }
    return QString();
}

void ValidaCodigosIBGEEndereco(platform::db::Transaction& tr, int idEndPessoa)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select te.sg_estado, te.id_pais, coalesce(te.id_st_estado, 0), tp.cd_pais, tp.nm_pais, te.cd_estado,"
                       " te.nm_estado, tc.cd_municipio, tc.nm_cidade from cad_end_pessoa cep"
                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " left join tab_estado te on (te.sg_estado = tc.sg_estado)"
                       " left join tab_pais tp on (tp.id_pais = te.id_pais) where cep.id_end_pessoa = :e"),
        {{QStringLiteral("e"), idEndPessoa}});
    if (q.eof())
        return;
    auto semCodigo = [&](int i) { return q[i].isNull() || q[i].asInteger() == 0; };
    if (q[1].isNull() || q[1].asInteger() == 0)
        refuse(QStringLiteral("Não foi informado o país do Estado ") + q[0].asString().trimmed());
    if (q[2].asInteger() == 3)
        return;
    if (semCodigo(3))
        refuse(QStringLiteral("Não foi informado o Código do IBGE do país ") + q[4].asString().trimmed());
    if (semCodigo(5))
        refuse(QStringLiteral("Não foi informado o Código do IBGE do estado ") + q[6].asString().trimmed());
    if (semCodigo(7))
        refuse(QStringLiteral("Não foi informado o Código do IBGE da cidade ") + q[8].asString().trimmed());
}

void ValidaBairrosPessoa(platform::db::Transaction& tr, int idPessoa, const QString& rotulo)
{
    const std::pair<const char*, const char*> tipos[] = {{"ST_FATURA", "faturamento"}, {"ST_ENTREGA", "entrega"}};
    for (const auto& [coluna, nome] : tipos) {
        const int endereco = EnderecoPessoaPorTipo(tr, idPessoa, QString::fromLatin1(coluna));
        const QString bairro =
            endereco == 0 ? QString()
                          : textoDest(tr, QStringLiteral("select nm_bairro from cad_end_pessoa where id_end_pessoa = :e"),
                                      {{QStringLiteral("e"), endereco}});
        if (bairro.trimmed().length() < 2)
            refuse(QStringLiteral("O bairro do endereço de %1 de %2 não é válido. Deve ter no mínimo 2 caracteres.")
                       .arg(QLatin1String(nome), rotulo),
                   Icon::Error);
    }
}

QString ValidaEnderecos(platform::db::Transaction& tr, int idNfComercio, const QString& erroPadrao,
                        DecisoesCalculo& decisoes, QString& sRetorno)
{
    Rows q = platform::db::open(
        tr,
        QStringLiteral("select tno.st_exigir_endereco, coalesce(mc.id_destinatario_remetente, 0), coalesce(mc.id_empresa, 0),"
                       " coalesce(mc.id_cidade, 0), coalesce(mc.id_end_faturamento, 0), coalesce(mc.id_end_entrega, 0),"
                       " coalesce(mc.id_modelo_doc_fiscal, 0) from mov_nf_comercio mc"
                       " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                       " where mc.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    if (q.eof())
        return QString();
    const bool exigeEndereco = q[0].asString() == kSimDest;
    const int destinatario = q[1].asInteger();
    const int empresa = q[2].asInteger();
    QString estado;
    if (exigeEndereco) {
        if (destinatario == 0)
            refuse(erroPadrao + QLatin1Char('\n') + QStringLiteral("Documento sem Emitente/Destinatário."), Icon::Error);
        estado = textoDest(tr, QStringLiteral("select sg_estado from tab_cidade where id_cidade = :c"),
                           {{QStringLiteral("c"), q[3].asInteger()}});
        if (q[3].asInteger() == 0 || estado.isNull()) {
            sRetorno = QStringLiteral("Erro");
            refuse(erroPadrao + QLatin1Char('\n') + QStringLiteral("Informe o endereço de faturamento do Emitente/Destinatário."),
                   Icon::Error);
        }
    } else {
        estado = RetornaUFEnderecoPessoa(tr, destinatario, empresa, erroPadrao);
    }
    estado = estado.trimmed();
    if (estado.isEmpty()) {
        sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("Não foi informado o endereço de entrega do Destinatário"), Icon::Error);
    }
    if (exigeEndereco) {
        const int faturamento = EnderecoPessoaPorTipo(tr, empresa, QStringLiteral("ST_FATURA"));
        if (faturamento == 0) {
            sRetorno = QStringLiteral("Erro");
            refuse(QStringLiteral("Informe o endereço de faturamento da(o)") + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"))
                   + QStringLiteral("."));
        }
        if (textoDest(tr, QStringLiteral("select no_cep from cad_end_pessoa where id_end_pessoa = :e"),
                      {{QStringLiteral("e"), faturamento}})
                .trimmed()
                .length()
            < 8) {
            sRetorno = QStringLiteral("Erro");
            refuse(QStringLiteral("O endereço de faturamento da nossa empresa está com o CEP inválido."));
        }
    }
    const int modelo = q[6].asInteger();
    if (modelo != 55 && modelo != 99)
        return estado;
    if (EnderecoPessoaPorTipo(tr, destinatario, QStringLiteral("ST_ENTREGA")) == 0)
        refuse(QStringLiteral("Faltou informar o endereço de entrega do Destinatário / Remetente"));
    if (q[4].asInteger() != EnderecoPessoaPorTipo(tr, destinatario, QStringLiteral("ST_FATURA")))
        decisoes.avisar(QStringLiteral("ATENÇÃO: A cidade para faturamento que consta neste documento está diferente da atual"
                                       " cidade para faturamento do cadastro do cliente. Caso queira atualizar esta"
                                       " informação, altere a situação para ABERTO e clique no botão do raio que está ao"
                                       " lado da UF."),
                        Icon::Warning);
    for (int endereco : {q[4].asInteger(), q[5].asInteger(), EnderecoPessoaPorTipo(tr, empresa, QStringLiteral("ST_ENTREGA"))})
        if (endereco != 0)
            ValidaCodigosIBGEEndereco(tr, endereco);
    ValidaBairrosPessoa(tr, empresa, QStringLiteral("Nossa Zodurad"));
    ValidaBairrosPessoa(tr, destinatario, QStringLiteral("Remetente/Destinatário"));
    return estado;
}

std::pair<QString, Icon> ConfereInscricaoDestinatario(const InscricaoDestinatario& d, int modelo)
{
    const QString tp = d.tpPessoa.trimmed();
    const bool ieVazia = d.noIeRg.trimmed().isEmpty();
    const bool produtorVazio = d.cdProdutor.trimmed().isEmpty();
    // Where the person register sets each value.
    enum Campo { InscricaoEstadual, Produtor, Contribuinte, Categoria };
    auto recusa = [&d](const char* texto, Icon icone, Campo campo) {
        static const char* const onde[] = {
            "página \"2.Dados Complementares\", quadro \"(2A) Documentação\", campo \"Inscrição Estadual\"",
            "página \"2.Dados Complementares\", quadro \"(2A) Documentação\", campo \"Inscrição de Produtor Rural\"",
            "página \"2.Dados Complementares\", quadro \"(2B) Tributação\", campo \"Contribuinte ICMS\"",
            "página \"2.Dados Complementares\", quadro \"(2B) Tributação\", campo \"Revenda/Indústria/Consumo\""};
        QString m = QString::fromUtf8(texto) + QStringLiteral("\r\rDestinatário / Remetente: ");
        m += d.pessoa.trimmed().isEmpty() ? QStringLiteral("(sem nome)") : d.pessoa.trimmed();
        m += QStringLiteral(".\rInforme em Pessoas, ") + QString::fromUtf8(onde[campo]) + QLatin1Char('.');
        return std::make_pair(m, icone);
    };
    if (d.estado == QStringLiteral("MG") && tp == QStringLiteral("J") && !ieVazia && d.noIeRg.length() != 13)
        return recusa("A Inscrição Estadual de empresas do estado de MG deve ter obrigatoriamente 13 dígitos. Complete com"
                      " zeros a esquerda caso necessário.",
                      Icon::Error, InscricaoEstadual);
    if (d.estado == QStringLiteral("MG") && tp == QStringLiteral("F") && !produtorVazio && d.cdProdutor.length() != 13)
        return recusa("A Inscrição Produtor de destinatários do estado de MG deve ter obrigatoriamente 13 dígitos. Complete"
                      " com zeros a esquerda caso necessário.",
                      Icon::Error, Produtor);
    if (modelo == 55 || modelo == 99) {
        if (d.contribuinteNulo)
            return recusa("Favor informar se o Destinatário / Remetente é ou não Contribuinte do ICMS", Icon::Warning, Contribuinte);
        if (d.ctCategoria.isNull())
            return recusa("Favor informar se o Destinatário / Remetente é ou não Consumidor Final", Icon::Warning, Categoria);
    }
    if (modelo == 0)
        return {};
    const bool contribuinte = d.ctContribuinte == kSimDest;
    if (d.tpPessoa == QStringLiteral("J")) {
        if (contribuinte && ieVazia)
            return recusa("Para Pessoa Jurídica contribuinte do ICMS, preencha o campo de Inscrição Estadual com o número da"
                          " inscrição ou com os textos ISENTO ou MEI.",
                          Icon::Warning, InscricaoEstadual);
        if (const QString semContribuinte = RecusaInscricaoSemContribuinte(tp, d.noIeRg, d.ctContribuinte);
            !semContribuinte.isEmpty())
            return recusa(semContribuinte.toUtf8().constData(), Icon::Warning, InscricaoEstadual);
        return {};
    }
    if (contribuinte && produtorVazio)
        return recusa("Para Pessoa Física contribuinte do ICMS, preencha o campo de Inscrição Produtor. Caso não seja"
                      " contribuinte, desmarque esta opção.",
                      Icon::Warning, Produtor);
    if (!contribuinte && !produtorVazio)
        return recusa("Para Pessoa Física com Inscrição do Produtor, marque a opção de Contribuinte do ICMS. Caso não seja"
                      " contribuinte, deixe em branco o campo de Inscrição do Produtor.",
                      Icon::Warning, Contribuinte);
    if (d.ctCategoria == QStringLiteral("R") && produtorVazio)
        return recusa("Para Pessoa Física que não seja Consumidor Final, preencha o campo de Inscrição do Produtor. Caso"
                      " não tenha Inscrição do Produtor, marque a opção de Consumidor Final.",
                      Icon::Warning, Categoria);
    return {};
}

void VerificaInscricaoDestinatario(platform::db::Transaction& tr, int idPessoa, int modeloFiscal)
{
    Rows q = platform::db::open(tr,
                                QStringLiteral("select tp_pessoa, no_ie_rg, cd_produtor, ct_contribuinte_icms, ct_categoria,"
                                               " nm_pessoa, cd_pessoa from cad_pessoa where id_pessoa = :p"),
                                pessoaDest(idPessoa));
    if (q.eof())
        return;
    InscricaoDestinatario d;
    d.tpPessoa = q[0].asString();
    d.noIeRg = q[1].asString();
    d.cdProdutor = q[2].asString();
    d.contribuinteNulo = q[3].isNull() || q[3].asString().isEmpty();
    d.ctContribuinte = q[3].asString();
    d.ctCategoria = (q[4].isNull() || q[4].asString().isEmpty()) ? QString() : q[4].asString();
    d.pessoa = q[5].asString().trimmed();
    if (!q[6].asString().trimmed().isEmpty())
        d.pessoa += QStringLiteral(" (código ") + q[6].asString().trimmed() + QLatin1Char(')');
    d.estado = textoDest(tr,
                         QStringLiteral("select first 1 tc.sg_estado from cad_end_pessoa cep inner join tab_cidade tc"
                                        " on (tc.id_cidade = cep.id_cidade) where cep.id_pessoa = :p and cep.st_fatura = 'S'"
                                        " order by cep.id_end_pessoa"),
                         pessoaDest(idPessoa))
                   .trimmed();
    const auto [mensagem, icone] = ConfereInscricaoDestinatario(d, modeloFiscal);
    if (!mensagem.isEmpty())
        refuse(mensagem, icone);
}

}  // namespace fiscal
